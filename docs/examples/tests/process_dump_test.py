"""Runs the process example in the Windows Python 2.7 under Wine with the shipped module: it lists
its own interpreter and writes a minidump once, and refuses to replace the file the second time.

    process_dump_test.py PYTHON_EXE EXAMPLE DIST_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness.limits import scaled
from harness.paths import WINE, windows_path

PYTHON, EXAMPLE, DIST = sys.argv[1:4]


class ProcessDump(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="docs-dump-", dir=os.environ.get("TARNWELL_BUILD"))
        self.addCleanup(shutil.rmtree, self.work)

    def run_example(self, dump):
        return subprocess.run([WINE, PYTHON, windows_path(EXAMPLE), windows_path(dump)], capture_output=True,
                              text=True, timeout=scaled(120), env=dict(os.environ, PYTHONPATH=DIST))

    def test_lists_itself_and_dumps_once(self):
        dump = os.path.join(self.work, "python.dmp")
        run = self.run_example(dump)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        pid = re.search(r"wrote a minidump of pid (\d+) to ", run.stdout).group(1)
        self.assertRegex(run.stdout, r"(?m)^ *%s +\d+ +\d+  python\.exe$" % pid)
        with open(dump, "rb") as f:
            self.assertEqual(f.read(4), b"MDMP")

        again = self.run_example(dump)
        self.assertEqual(again.returncode, 1, again.stdout + again.stderr)
        self.assertIn("no minidump written to", again.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
