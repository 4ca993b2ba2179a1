"""The setup's lock when its name was made before the run by someone else, through the shipped setup
program in a prefix of its own, with the work folder of an Extract left in it. A mutex that SYSTEM
made with the default descriptor, which lets the Administrators only wait and release, keeps an
install out with 1618 while another run holds it. An object of that name made by another user, an
event or a mutex whose owner reads as that user, keeps an install out with a message that names the
lock, and a code other than 1618, which a deployment tool would wait on for ever. None of them
changes anything."""
import os
import subprocess

from harness.paths import WINE, windows_path
from harness.prefix import Prefix, arguments, check, snapshot
from stopped_runs_test import INSTALL, differences, state

LOCK = "Global\\Orvenda.Tarnwell.SetupRun"
REFUSAL = "Another setup of Tarnwell is already running on this computer."
OTHER_USER = f"A program of another user holds the lock of Tarnwell's setup ({LOCK})"
SYSTEM = "S-1-5-18"
ANOTHER_USER = "S-1-5-21-1004336348-1177238915-682003330-1001"
KEPT_OUT, ACCESS_DENIED, INVALID_HANDLE = 1618, 5, 6
# What holds the lock's name, the owner that the lock fake gives it (None: no fake), and how an
# install then ends: its exit code and a line of its standard error.
CASES = [
    ("a mutex that SYSTEM made, held", "mutex", SYSTEM, KEPT_OUT, REFUSAL),
    ("an event of another user", "event", None, INVALID_HANDLE, OTHER_USER),
    ("a mutex of another user", "mutex", ANOTHER_USER, ACCESS_DENIED, OTHER_USER),
]


def install_beside(prefix, options, kind, owner):
    """An install while a helper holds an object of the lock's name; it ends with the helper."""
    holder = subprocess.Popen([WINE, os.path.join(options.helpers, "hold_object.exe"), kind, LOCK], env=prefix.env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        check(holder.stdout.readline().strip() == b"held", f"the helper makes a {kind} of the lock's name")
        if owner is None:
            return prefix.run_whole_code([windows_path(options.setup), *INSTALL])
        fake = os.path.join(options.helpers, "lock_fake.dll")
        return prefix.run_whole_code(prefix.fake_command(fake, *INSTALL), env={"SETUP_LOCK_OWNER": owner})
    finally:
        holder.stdin.close()
        holder.wait()


def main():
    options = arguments()
    prefix = Prefix(options, "setup-lock-owner")
    done = prefix.setup("Extract")
    check(done.code == 0, "the Extract before the runs completes", done)
    work = prefix.temp("OrvendaSetup")
    before = state(prefix), snapshot(work)
    failed = 0
    for what, kind, owner, code, line in CASES:
        try:
            done = install_beside(prefix, options, kind, owner)
            check(done.code == code and line in done.err, f"{what}: the install ends with {code} and says why", done)
            after = state(prefix), snapshot(work)
            check(after == before, f"{what}: the install changes nothing", differences(after[0], before[0]),
                  after[1], before[1])
            print("passed:", what)
        except SystemExit:
            failed += 1
    prefix.close()
    check(failed == 0, f"{failed} of {len(CASES)} cases")


if __name__ == "__main__":
    main()
