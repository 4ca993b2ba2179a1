"""A scripted DunmereTest run against the NAS daemon: every answer of the menu as a person sees it."""
import os
import subprocess
import sys
import tempfile
import shutil

from harness.limits import scaled
from harness.daemon import Peer
from harness.paths import WINE, windows_path


def run(program, base):
    work = tempfile.mkdtemp(prefix="dunmere-", dir=os.environ.get("TARNWELL_BUILD"))
    try:
        with Peer(base, work) as nas:
            log = windows_path(os.path.join(work, "dunmere.log"))
            long_word = "u" * 60
            script = "\n".join([
                "1", "3", "5 bob",
                "2 %s1 admin nas-pass" % base,
                "25 %s 100000" % log,
                "6", "8 data vol1 app", "8 data vol1 app", "10 data vol1", "10 none vol1",
                "14 data vol1 s1 1", "19 data vol1 0 5 1", "4 erin pw staff erin@example.org", "23 0 20", "24",
                "5 " + long_word, "18 hello there high", "26", "-1", "3", "x", ""])
            before = len(os.listdir(nas.spool))
            out = subprocess.run([WINE, program], input=script.encode(), env=nas.environment(),
                                 stdout=subprocess.PIPE, timeout=scaled(240)).stdout.decode("utf-8", "replace")
            out = out.replace("\r\n", "\n")  # the console runtime writes text mode
            requests = len(os.listdir(nas.spool)) - before
            with open(os.path.join(work, "dunmere.log"), "rb") as f:
                logged = f.read().decode("utf-8")
        return out, requests, logged
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    out, _, logged = run(sys.argv[1], sys.argv[2])
    expected_in_order = [
        "\nDunmere Nimbrel.\n\nSelect Option, 0 to quit\n 1. GetAPIVersion\n 2. LogIn",
        "\n 25. EnableLogFile [fileName] [maxFileSize]\n Enter Option:",
        "\nVersion of library 1.0.0\n\n",
        "\nLogOut failed.",
        "\nEnter Parameters:\nDeleteNASUser failed.",
        "\nLogIn success.",
        "EnableLogFile Passed.",
        "\nEnumerateZFSVolumes Passed.\n Volume[1]:[vol1]",
        "\nCreateShare Passed.",
        "\nCreateShare failed.\n Share name exists",
        "\n GetShareAttribute passed.\n Share_Name[data] Volume_Name[vol1] Compression[off] Dedup[off] "
        "VisibleSnapshot[0] VisibleSnapshotFolder[(null)] TotalSnapshotCount[0]",
        "\n GetShareAttribute failed ",
        "\nCreateSnapshot Passed.",
        "\nEnumerateSnapshots Passed.\n ret_count[1]\n Snapshot[1] Volume_Name[vol1] Share_Name[data] "
        "Snapshot_Name[s1] Snapshot_Type[1] Created_On[2026-12-21T04:05:09]",
        "\nCreateNASUser Passed.\n user_in_group[0]",
        "\nEnumerateNASUsers Passed.\n User Name[admin] Group Name [administrators] User Id[1000]",
        " User Name[erin] Group Name [staff]",
        "\nGetSystemInformation Passed.\nModel[HX-4] Firmware_Name[halviod] Firmware_Version[4.2.1] Hostname[nas-test]",
        "\nDeleteNASUser failed.",
        "\nSendEmail Passed.",
        "\n Enter Option:\n Enter Option:\n Enter Option:\nLogOut Passed.",
        "\n Enter Option:\n End of testing...",
    ]
    failures = 0
    at = 0
    for text in expected_in_order:
        found = out.find(text, at)
        if found < 0:
            print("missing after position %d: %r" % (at, text))
            failures += 1
        else:
            at = found + len(text)
    if "uuuuuuuuuu" in logged:
        print("a word longer than its buffer reached the library")
        failures += 1
    if "nas-pass" in logged:
        print("the password reached the log")
        failures += 1
    if failures:
        print("--- output ---\n" + out)
    print("%d passed, %d failed" % (len(expected_in_order) + 2 - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
