"""scripts/wine starts a prefix's server, and the program that starts Wine's background programs,
only while no server of the prefix runs; with one running it starts the program alone.

The Wine that scripts/wine chooses is a tree of the test's own (the form of the emulated tree) whose
loader only writes down what it was asked to run, and whose server program does the same and then
runs the real server, so that the socket is where Wine keeps it."""
import os
import re
import shutil
import stat
import subprocess
import tempfile
import unittest

from harness.paths import BUILD, WINE

SERVER = "/usr/lib/wine/wineserver64"

LOADER = """#!/bin/sh
echo "wine $*" >>"$TARNWELL_TEST_CALLS"
"""

SERVER_STUB = """#!/bin/sh
echo "wineserver $*" >>"$TARNWELL_TEST_CALLS"
exec %s "$@"
""" % SERVER


def script(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class WineWrapper(unittest.TestCase):
    def setUp(self):
        os.makedirs(os.path.join(BUILD, "prefixes"), exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix="wine-wrapper-", dir=os.path.join(BUILD, "prefixes"))
        tree = os.path.join(self.folder, "tree", "usr", "lib", "wine")
        os.makedirs(tree)
        script(os.path.join(tree, "wine64"), LOADER)
        script(os.path.join(tree, "wineserver"), SERVER_STUB)
        # A prefix that is set up already; the adapters go into its Windows folders.
        self.prefix = os.path.join(self.folder, "prefix")
        for folder in ("windows", "windows/system32", "windows/syswow64"):
            os.makedirs(os.path.join(self.prefix, "drive_c", folder))
        open(os.path.join(self.prefix, ".tarnwell-ready"), "w").close()
        self.calls = os.path.join(self.folder, "calls.txt")
        self.env = dict(os.environ, TARNWELL_EMULATE_I386="1", TARNWELL_WINETREE=os.path.join(self.folder, "tree"),
                        WINEPREFIX=self.prefix, TARNWELL_TEST_CALLS=self.calls, DISPLAY=":unused")

    def tearDown(self):
        subprocess.run([SERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL, check=False)
        record = os.path.join(self.prefix, "wineserver")
        if os.path.isfile(record):
            with open(record) as f:
                name = f.read().strip()
            if re.fullmatch(r"wine-\w+", name):
                shutil.rmtree(os.path.join(os.environ.get("TMPDIR", "/tmp"), name), ignore_errors=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    def calls_of(self, *args):
        """What scripts/wine PROGRAM started, in order."""
        if os.path.exists(self.calls):
            os.remove(self.calls)
        done = subprocess.run([WINE, *args], env=self.env, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(self.calls) as f:
            return f.read().splitlines()

    def test_the_server_is_started_only_while_none_runs(self):
        self.assertEqual(self.calls_of("program.exe", "one"),
                         ["wineserver -p30", "wine cmd /c exit", "wine program.exe one"])
        self.assertEqual(self.calls_of("program.exe", "two"), ["wine program.exe two"])
        subprocess.run([SERVER, "-k"], env=self.env, check=True)
        subprocess.run([SERVER, "-w"], env=self.env, check=True)
        self.assertEqual(self.calls_of("program.exe", "three"),
                         ["wineserver -p30", "wine cmd /c exit", "wine program.exe three"])


if __name__ == "__main__":
    unittest.main()
