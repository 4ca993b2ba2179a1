"""Runs the NAS volumes example under Wine against the shipped library and the NAS daemon of the
library's tests, with the right password and with a wrong one.

    nas_volumes_test.py EXAMPLE DIST_FOLDER ADDRESS_BASE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness.limits import scaled
from harness.daemon import Peer
from harness.paths import WINE

EXAMPLE, DIST, BASE = sys.argv[1:4]


class NasVolumes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="docs-nas-", dir=os.environ.get("TARNWELL_BUILD"))
        cls.nas = Peer(BASE, cls.work).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.nas.__exit__(None, None, None)
        shutil.rmtree(cls.work, ignore_errors=True)

    def run_example(self, password):
        env = dict(self.nas.environment(), WINEPATH=DIST, NAS_PASSWORD=password)
        return subprocess.run([WINE, EXAMPLE, BASE + "1", "admin"], env=env, capture_output=True,
                              text=True, timeout=scaled(120))

    def test_lists_the_volume_and_logs_out(self):
        run = self.run_example("nas-pass")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), ["1 volume(s) on %s1" % BASE, "vol1  health ONLINE  size 100G",
                                                   "  raidz1 of 2 disk(s)"])

    def test_refused_login_names_the_call(self):
        run = self.run_example("wrong")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertRegex(run.stderr, r"nas_volumes: LogIn failed with result 0x[0-9A-F]+")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
