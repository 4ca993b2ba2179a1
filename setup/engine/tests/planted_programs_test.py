"""No program planted beside the setup program runs. The setup is mostly started from a browser's
Downloads folder, which a web page can fill, and Windows looks for a program that is named by a bare
word in the starting program's own folder and in the current folder first. A copy of the shipped
setup program in such a folder, started there with that folder as its current one, beside a stand-in
of each program that it starts by a bare name and of each that cmd looks up for it (planted_program.c:
each leaves NAME.mark beside itself and exits with 0), extracts, installs and uninstalls as it does
in that folder alone, and no stand-in runs. The prefix's own adapters for regedit, taskkill and
cscript, in its system folders, stand in for Windows' real programs there and must still be found."""
import getpass
import hashlib
import os
import shutil
import tempfile

from harness.prefix import Prefix, arguments, check
from stopped_runs_test import INSTALL, differences, state

# The programs that the engine and its steps start by a bare name, and those that cmd looks for, in
# its current folder and on PATH, for the steps.
STARTED = ["cmd.exe", "regedit.exe", "regsvr32.exe", "cscript.exe"]
LOOKED_UP_BY_CMD = ["net.exe", "taskkill.exe", "whoami.exe", "systeminfo.exe", "wsc.exe"]


def extracted(prefix):
    """What Extract leaves in the work folder, a digest a file, without its log, whose times differ."""
    work = prefix.temp("OrvendaSetup")
    files = {}
    for folder, _, names in os.walk(work):
        for name in names:
            path = os.path.join(folder, name)
            if name != "installLog.txt":
                with open(path, "rb") as content:
                    files[os.path.relpath(path, work)] = hashlib.sha256(content.read()).hexdigest()
    return files


def uninstalled(prefix):
    # Windows removes what an uninstall leaves in use at the next restart.
    prefix.restart()
    return state(prefix)


# Each run with what it is seen by once it has ended.
RUNS = [(["Extract"], extracted), (INSTALL, state), (["Uninstall"], uninstalled)]


def run_from(prefix, folder, words):
    """Runs the setup program's copy in `folder`, with that folder current, as a double click there
    starts it."""
    program = prefix.windows(os.path.join(folder, "TarnwellSetup.exe"))
    command = " ".join([f'"{program}"', *(f'"{word}"' if " " in word else word for word in words)])
    # No test DLL: the launcher only starts the program in the folder.
    result = prefix.run_wine([prefix.options.launcher, "", prefix.windows(folder), command], timeout=900)
    check(result.code == 0, f"{' '.join(words)} ends with 0, started from {folder}", result)


def marks(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".mark"))


def main():
    options = arguments("--planted")
    prefix = Prefix(options)
    folder = tempfile.mkdtemp(prefix="Downloads-", dir=prefix.drive_c("users", getpass.getuser()))
    shutil.copyfile(options.setup, os.path.join(folder, "TarnwellSetup.exe"))
    alone = []
    for words, seen in RUNS:
        run_from(prefix, folder, words)
        alone.append(seen(prefix))
    check(alone[0] and alone[1][0], "Extract and Install leave files", alone[:2])

    for name in STARTED + LOOKED_UP_BY_CMD:
        shutil.copyfile(options.planted, os.path.join(folder, name))
    for (words, seen), wanted in zip(RUNS, alone):
        run_from(prefix, folder, words)
        check(not marks(folder), f"no program planted beside the setup runs in its {words[0]}", marks(folder))
        got = seen(prefix)
        check(got == wanted, f"{words[0]} beside the planted programs ends as it does alone",
              differences(got, wanted) if isinstance(got, tuple) else (sorted(got), sorted(wanted)))
        print(f"passed: {words[0]} beside programs planted under {', '.join(STARTED + LOOKED_UP_BY_CMD)}")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
