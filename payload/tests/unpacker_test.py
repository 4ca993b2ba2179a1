"""The unpacker that the setup program carries, run as the engine runs it ("x NAME"), on archives packed
as the payload's are: it writes a file far larger than the memory it may take, replaces the files that a
stopped run left without asking, and refuses a damaged or an encrypted archive, never waiting on its
input.

usage: unpacker_test.py UNPACKER SETUP_PROGRAM PACKER
"""
import hashlib
import os
import signal
import subprocess
import sys
import tempfile

from harness.limits import scaled
from harness.paths import BUILD, ROOT, windows_path
from harness.prefix import check

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pack import pack_folder  # noqa: E402

MIB = 1 << 20
# 1.5 GiB, zeros but for a MiB of varied bytes at every 256 MiB from its start and in its last 16 MiB.
LARGE_SIZE = 1536 * MIB
MEMORY_LIMIT_KB = 64 * 1024
CHUNK = 16 * MIB
# Runs a 32-bit program as scripts/wine does, and writes its process's peak memory into a file.
MEASURED = 'source "$0/scripts/lib/common.sh"; source "$0/scripts/lib/wine.sh"; wine_setup; wine_peak_memory "$@"'


def varied(offset):
    return hashlib.sha256(str(offset).encode()).digest() * (MIB // 32)


def write_large(path):
    """Writes the large file chunk by chunk and returns its digest."""
    digest = hashlib.sha256()
    zeros = bytes(CHUNK)
    with open(path, "wb") as out:
        for offset in range(0, LARGE_SIZE, CHUNK):
            chunk = zeros if offset % (256 * MIB) and offset + CHUNK < LARGE_SIZE else varied(offset) + zeros[MIB:]
            out.write(chunk)
            digest.update(chunk)
    return digest.hexdigest()


def digest_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for chunk in iter(lambda: source.read(CHUNK), b""):
            digest.update(chunk)
    return digest.hexdigest()


def unpack(unpacker, archive, folder, limit):
    """Runs the unpacker in the folder with its input open and empty, where a question would wait for
    an answer, and returns its exit code, its output and its peak memory in KB (the kernel's account
    of the Windows process, which the 32-bit Wine loader becomes)."""
    answer, unanswered = os.pipe()
    with tempfile.NamedTemporaryFile("r") as peak, tempfile.TemporaryFile() as out:
        command = ["bash", "-c", MEASURED, ROOT, peak.name, unpacker, "x", windows_path(archive)]
        try:
            with subprocess.Popen(command, cwd=folder, stdin=answer, stdout=out, stderr=subprocess.STDOUT,
                                  start_new_session=True) as run:
                try:
                    run.wait(timeout=scaled(limit))
                except subprocess.TimeoutExpired:
                    os.killpg(run.pid, signal.SIGKILL)
        finally:
            os.close(answer)
            os.close(unanswered)
        out.seek(0)
        text = out.read().decode("utf-8", "replace")
        check(run.returncode != -signal.SIGKILL, f"the unpacker ends by itself on {os.path.basename(archive)}",
              text)
        return run.returncode, text, int(peak.read().split()[-1])


def tree(folder, files):
    for name, data in files.items():
        path = os.path.join(folder, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)


def large_file(unpacker, packer, work):
    source, target = os.path.join(work, "source"), os.path.join(work, "target")
    os.makedirs(source)
    os.makedirs(target)
    expected = write_large(os.path.join(source, "image.bin"))
    archive = os.path.join(work, "large.7z")
    pack_folder(packer, archive, source)
    os.remove(os.path.join(source, "image.bin"))
    code, out, peak = unpack(unpacker, archive, target, 600)
    unpacked = os.path.join(target, "image.bin")
    check(code == 0, "the unpacker unpacks a 1.5 GiB file", code, out)
    check(os.path.getsize(unpacked) == LARGE_SIZE and digest_of(unpacked) == expected,
          "the unpacked file is the packed one", os.path.getsize(unpacked))
    check(peak < MEMORY_LIMIT_KB, f"the unpacker's peak memory stays under {MEMORY_LIMIT_KB // 1024} MB",
          f"{peak} KB")
    os.remove(unpacked)
    print(f"passed: a 1.5 GiB file, at a peak of {peak // 1024} MB")


def existing_files(unpacker, packer, work):
    source, target = os.path.join(work, "small"), os.path.join(work, "left")
    files = {"Readme.txt": b"new text\r\n", "bin/tool.exe": bytes(range(256)) * 64}
    tree(source, files)
    archive = os.path.join(work, "small.7z")
    pack_folder(packer, archive, source)
    # A stopped run left both files, one of them longer than the archive's.
    tree(target, {"Readme.txt": b"a longer text that the stopped run wrote\r\n", "bin/tool.exe": b"part"})
    code, out, _ = unpack(unpacker, archive, target, 60)
    check(code == 0 and "Everything is Ok" in out, "the unpacker unpacks over the files left", code, out)
    for name, data in files.items():
        with open(os.path.join(target, *name.split("/")), "rb") as unpacked:
            check(unpacked.read() == data, f"{name} is replaced by the archive's")
    print("passed: files that a stopped run left are replaced without a question")
    return archive


def refused_archives(unpacker, packer, work, good):
    with open(good, "rb") as archive:
        image = bytearray(archive.read())
    middle = len(image) // 2
    image[middle:middle + 16] = bytes(b ^ 0x5A for b in image[middle:middle + 16])
    damaged = os.path.join(work, "damaged.7z")
    with open(damaged, "wb") as out:
        out.write(image)
    encrypted = os.path.join(work, "encrypted.7z")
    subprocess.run([packer, "a", "-bso0", "-t7z", "-psecret", encrypted, "."], cwd=os.path.join(work, "small"),
                   check=True)
    names = os.path.join(work, "names.7z")
    subprocess.run([packer, "a", "-bso0", "-t7z", "-psecret", "-mhe=on", names, "."], cwd=os.path.join(work, "small"),
                   check=True)
    for archive, what in [(damaged, "a damaged archive"), (encrypted, "an encrypted archive"),
                          (names, "an archive with encrypted names")]:
        target = tempfile.mkdtemp(dir=work)
        code, out, _ = unpack(unpacker, archive, target, 60)
        check(code != 0, f"the unpacker fails on {what}", code, out)
    print("passed: damaged and encrypted archives fail without a question")


def main():
    unpacker, setup, packer = sys.argv[1:]
    with open(unpacker, "rb") as program, open(setup, "rb") as carrier:
        check(program.read() in carrier.read(), "the setup program carries this unpacker")
    os.makedirs(BUILD, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=BUILD, prefix="unpacker-") as work:
        good = existing_files(unpacker, packer, work)
        refused_archives(unpacker, packer, work, good)
        large_file(unpacker, packer, work)


if __name__ == "__main__":
    main()
