"""Trees written into UDF images through the shipped library read back identical by an independent
reader (libudfread, through a small lister built here; 7-Zip as well for the enforced size, which
is the only layout it opens) and pass udfinfo, with and without an enforced volume size; the
library's overhead and flush-size figures agree with the bytes written.

libudfread takes an extent at logical block 0 for unrecorded space and reads zeros there; the
first file's data always starts at that block, so that file is compared with the image's bytes.

    readback_test.py TREE_WRITER LISTER_SOURCE SCRIPTS_WINE
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness.paths import windows_path

BLOCK = 2048
HEAD_BLOCKS = 257
WRITER, LISTER_SOURCE, WINE = sys.argv[1:4]
LABEL = "Backup \u00e9t\u00e9 2026"


def fnv64(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return value


def blocks(size):
    return (size + BLOCK - 1) // BLOCK


def make_tree(root):
    """Empty files and folders, deep folders, long and non-Latin names, a directory of several
    blocks, and files around the block and buffer sizes."""
    rng = random.Random(6)
    files = {
        "empty.txt": b"",
        "nothing/void/also-empty": b"",
        "one-byte": b"x",
        "block": bytes(rng.getrandbits(8) for _ in range(2048)),
        "block-and-one": bytes(rng.getrandbits(8) for _ in range(2049)),
        "buffer.bin": rng.randbytes(65536),
        "buffer-and-one.bin": rng.randbytes(65537),
        "large/three-megabytes.bin": rng.randbytes(3 * 1024 * 1024 + 777),
        "L" * 250 + ".txt": b"long latin name",
        "Caf\u00e9 r\u00e9sum\u00e9 \u00fcber.txt": b"latin-1 name",
        "\u6570\u636e\u5907\u4efd\u62a5\u544a" * 13 + ".dat": b"cjk name of 82 units",
        "\u0420\u0435\u0437\u0435\u0440\u0432\u043d\u0430\u044f \u043a\u043e\u043f\u0438\u044f/"
        "\u0391\u03c1\u03c7\u03b5\u03af\u03bf.txt": b"cyrillic folder, greek file",
    }
    deep = "/".join("level%02d" % i for i in range(24))
    files[deep + "/leaf.bin"] = b"at the bottom"
    for i in range(150):
        files["many/entry-with-a-fairly-long-name-%03d.bin" % i] = rng.randbytes(i * 37)
    folders = {"empty-folder", "nothing/empty-too"}
    for name, data in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    for folder in folders:
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    return files


def expected_listing(root):
    lines = {"V " + LABEL}
    for folder, dirs, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        prefix = "" if rel == "." else "/" + rel
        for d in dirs:
            lines.add("D %s/%s" % (prefix, d))
        for n in names:
            with open(os.path.join(folder, n), "rb") as f:
                data = f.read()
            lines.add("F %s/%s %d %016x" % (prefix, n, len(data), fnv64(data)))
    return lines


class ReadBack(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="udf-readback-", dir=os.environ.get("TARNWELL_BUILD"))
        cls.source = os.path.join(cls.work, "tree")
        cls.files = make_tree(cls.source)
        cls.expected = expected_listing(cls.source)
        cls.lister = os.path.join(cls.work, "udf_list")
        subprocess.run(["gcc", "-O2", "-Wall", "-Werror", "-o", cls.lister, LISTER_SOURCE, "-ludfread"], check=True)
        cls.data_blocks = sum(blocks(len(d)) for d in cls.files.values())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def write(self, image, *size):
        args = [WINE, WRITER, windows_path(image), LABEL, windows_path(self.source)] + [str(s) for s in size]
        run = subprocess.run(args, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stderr, "")
        figures = dict(line.split(" ", 1) for line in run.stdout.splitlines())
        return {key: int(value) for key, value in figures.items()}

    def check_first_file(self, image, listed):
        """The one file that the lister misread must be the one whose data starts the partition."""
        path, size = listed[2:].rsplit(" ", 2)[:2]
        data = self.files[path[1:]]
        self.assertEqual(int(size), len(data))
        with open(image, "rb") as f:
            f.seek(HEAD_BLOCKS * BLOCK)
            self.assertEqual(f.read(len(data)), data, path)

    def check_readable(self, image):
        listing = subprocess.run([self.lister, image], capture_output=True, text=True)
        self.assertEqual(listing.returncode, 0, listing.stderr)
        listed = set(listing.stdout.splitlines())
        misread, missing = listed - self.expected, self.expected - listed
        self.assertLessEqual(len(misread), 1, misread)
        self.assertEqual([m.rsplit(" ", 1)[0] for m in misread], [m.rsplit(" ", 1)[0] for m in missing])
        for line in misread:
            self.check_first_file(image, line)
        info = subprocess.run(["udfinfo", image], capture_output=True, text=True)
        self.assertEqual(info.returncode, 0, info.stdout + info.stderr)
        values = dict(line.split("=", 1) for line in info.stdout.splitlines() if "=" in line)
        self.assertEqual(values["label"], LABEL)
        self.assertEqual(int(values["numfiles"]), len(self.files))
        # The root, the folders of the file paths and the empty ones.
        self.assertEqual(int(values["numdirs"]), len({d for d in self.expected if d.startswith("D ")}) + 1)
        return info.stderr

    def test_natural_size(self):
        image = os.path.join(self.work, "natural.udf")
        figures = self.write(image)
        size = os.path.getsize(image)
        self.assertEqual(size, figures["overhead"] + self.data_blocks * BLOCK)
        self.assertEqual(size, (HEAD_BLOCKS + self.data_blocks) * BLOCK + figures["flushsize"])
        self.assertEqual(figures["written"], sum(len(d) for d in self.files.values()))
        with open(image, "rb") as f:
            f.seek(256 * BLOCK)
            self.assertEqual(f.read(BLOCK), bytes(BLOCK), "block 256 stays empty without an enforced size")
        self.check_readable(image)

    def test_enforced_size(self):
        image = os.path.join(self.work, "enforced.udf")
        natural_overhead = self.write(os.path.join(self.work, "probe.udf"))["overhead"]
        volume = natural_overhead + self.data_blocks * BLOCK + 5 * 1024 * 1024 + 1000
        figures = self.write(image, volume)
        size = os.path.getsize(image)
        self.assertEqual(size, volume // BLOCK * BLOCK)
        self.assertEqual(figures["overhead"], natural_overhead)
        self.assertEqual(figures["limit"], size - natural_overhead + HEAD_BLOCKS * BLOCK)
        self.assertEqual(size, (HEAD_BLOCKS + self.data_blocks) * BLOCK + figures["flushsize"])
        warnings = self.check_readable(image)
        self.assertNotIn("block 256", warnings)
        self.check_seven_zip(image)

    def check_seven_zip(self, image):
        out = os.path.join(self.work, "extracted")
        subprocess.run(["7zz", "x", "-y", "-o" + out, image], capture_output=True)
        for name, data in self.files.items():
            with open(os.path.join(out, name), "rb") as f:
                self.assertEqual(f.read(), data, name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
