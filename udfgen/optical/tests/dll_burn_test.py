"""Burns a tree through the shipped library onto the simulated recorder, one profile at a time, and
reads the disc back with libudfread: every file must come back identical.

libudfread takes an extent at the partition's logical block 0 for unrecorded space and reads zeros
there; the first file's data always starts at that block (block 257 of the disc), so that file is
compared with the disc's bytes and found there through the reader's size."""
import ctypes
import os
import re
import subprocess
import sys
import tempfile

from harness.limits import scaled
from harness.paths import windows_path

WINE, PROGRAM = sys.argv[1], sys.argv[2]

# profile, already formatted, incremental streaming
PROFILES = [("09", 0, 1), ("0A", 0, 1), ("11", 0, 1), ("15", 0, 1), ("14", 0, 1), ("14", 0, 0),
            ("13", 1, 1), ("1B", 0, 1), ("2B", 0, 1), ("51", 0, 1), ("1A", 0, 1), ("1A", 1, 1),
            ("2A", 0, 1), ("12", 0, 1), ("43", 0, 1), ("52", 0, 1), ("41", 0, 1)]

FILES = {"/docs/big.bin": (300000, 0), "/empty.txt": (0, 1), "/small.bin": (5000, 2)}
FIRST_FILE, FIRST_BLOCK = "/docs/big.bin", 257


def pattern(size, seed):
    return bytes(((i * 31 + seed) ^ (i >> 9)) & 0xFF for i in range(size))


def read_back(image, path):
    lib = ctypes.CDLL("libudfread.so.0")
    lib.udfread_init.restype = ctypes.c_void_p
    lib.udfread_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.udfread_close.argtypes = [ctypes.c_void_p]
    lib.udfread_file_open.restype = ctypes.c_void_p
    lib.udfread_file_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.udfread_file_size.restype = ctypes.c_int64
    lib.udfread_file_size.argtypes = [ctypes.c_void_p]
    lib.udfread_file_read.restype = ctypes.c_ssize_t
    lib.udfread_file_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
    lib.udfread_file_close.argtypes = [ctypes.c_void_p]
    udf = lib.udfread_init()
    if lib.udfread_open(udf, image.encode()) < 0:
        raise AssertionError("libudfread cannot open " + image)
    try:
        f = lib.udfread_file_open(udf, path.encode())
        if not f:
            raise AssertionError("no " + path)
        size = lib.udfread_file_size(f)
        data = ctypes.create_string_buffer(max(size, 1))
        got = lib.udfread_file_read(f, data, size) if size else 0
        lib.udfread_file_close(f)
        if path == FIRST_FILE:
            with open(image, "rb") as disc:
                disc.seek(FIRST_BLOCK * 2048)
                return disc.read(size)
        return data.raw[:got]
    finally:
        lib.udfread_close(udf)


def refused(profile):
    """A disc that the writer refuses: creation reports -23 and the disc is never written."""
    with tempfile.TemporaryDirectory() as folder:
        out = subprocess.run([WINE, PROGRAM, profile, "0", "1", windows_path(folder)],
                             capture_output=True, text=True, timeout=scaled(120))
        fields = dict(re.findall(r"(\w+)=(\S+)", out.stdout))
        ok = (fields.get("create") == "-23" and fields.get("destroy") == "0" and fields.get("writes") == "0"
              and fields.get("exclusive") == "0" and fields.get("handles") == "0")
        print("refused profile %s: %s" % (profile, "ok" if ok else "FAILED " + out.stdout + out.stderr[-300:]))
        return ok


def main():
    failures = sum(not refused(profile) for profile in ("08", "10", "42"))
    for profile, formatted, incremental in PROFILES:
        with tempfile.TemporaryDirectory() as folder:
            windows = windows_path(folder)
            out = subprocess.run([WINE, PROGRAM, profile, str(formatted), str(incremental), windows],
                                 capture_output=True, text=True, timeout=scaled(120))
            line = out.stdout.strip().splitlines()[-1] if out.stdout.strip() else ""
            fields = dict(re.findall(r"(\w+)=(\S+)", line))
            problems = []
            if out.returncode != 0:
                problems.append("exit %d: %s" % (out.returncode, out.stderr[-500:]))
            for key in ("create", "write", "flush", "destroy"):
                if fields.get(key) != "0":
                    problems.append("%s=%s" % (key, fields.get(key)))
            if int(fields.get("maxwrite", "0")) > 65536 or fields.get("exclusive") != "0" \
                    or fields.get("handles") != "0" or fields.get("writer") != "SIMREC":
                problems.append(line)
            if not problems:
                for path, (size, seed) in FILES.items():
                    if read_back(os.path.join(folder, "disc.img"), path) != pattern(size, seed):
                        problems.append(path + " differs")
            status = "ok" if not problems else "FAILED " + "; ".join(problems)
            print("profile %s formatted=%d incremental=%d: %s" % (profile, formatted, incremental, status))
            failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
