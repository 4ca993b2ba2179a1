"""Runs the UDF image example under Wine against the shipped library and reads its image back with
udfinfo and the libudfread lister of the library's own tests: one folder holding the two files, under
the example's label. Their contents are the library's tests' business. A missing source file stops
the example with the failing call's status.

    udf_image_test.py EXAMPLE DIST_FOLDER LISTER_SOURCE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness.limits import scaled
from harness.paths import WINE, windows_path

EXAMPLE, DIST, LISTER_SOURCE = sys.argv[1:4]
FILES = {"alpha.txt": b"the first file\n", "beta.bin": bytes(range(256)) * 20}


class UdfImage(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="docs-udf-", dir=os.environ.get("TARNWELL_BUILD"))
        self.addCleanup(shutil.rmtree, self.work)
        self.sources = []
        for name, data in FILES.items():
            self.sources.append(os.path.join(self.work, name))
            with open(self.sources[-1], "wb") as f:
                f.write(data)
        self.image = os.path.join(self.work, "example.udf")

    def run_example(self, sources):
        return subprocess.run([WINE, EXAMPLE, windows_path(self.image)] + [windows_path(s) for s in sources],
                              capture_output=True, text=True, timeout=scaled(120), env=dict(os.environ, WINEPATH=DIST))

    def test_image_holds_the_folder_and_both_files(self):
        run = self.run_example(self.sources)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("reports\\beta.bin: %d bytes" % sum(map(len, FILES.values())), run.stdout)

        info = subprocess.run(["udfinfo", self.image], capture_output=True, text=True)
        self.assertEqual(info.returncode, 0, info.stderr)
        values = dict(line.split("=", 1) for line in info.stdout.splitlines() if "=" in line)
        self.assertEqual((values["label"], values["numdirs"], values["numfiles"]), ("Example", "2", "2"))
        self.assertEqual(values["integrity"], "closed")

        lister = os.path.join(self.work, "udf_list")
        subprocess.run(["gcc", "-O2", "-o", lister, LISTER_SOURCE, "-ludfread"], check=True)
        listing = subprocess.run([lister, self.image], capture_output=True, text=True, check=True)
        # Paths and sizes: the last field is a hash of the content.
        listed = {line.rsplit(" ", 1)[0] if line.startswith("F ") else line for line in listing.stdout.splitlines()}
        expected = {"V Example", "D /reports"} | {"F /reports/%s %d" % (n, len(d)) for n, d in FILES.items()}
        self.assertEqual(listed, expected)

    def test_missing_source_names_the_failing_call(self):
        run = self.run_example([self.sources[0], os.path.join(self.work, "absent.txt")])
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("udf_image: ZrUdfWriteTheFile failed with status -2", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
