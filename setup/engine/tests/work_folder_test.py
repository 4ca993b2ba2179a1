"""The work folder in TEMP, from which the engine runs the unpacker, is made afresh by each run, to be
written by SYSTEM and the Administrators only, and a leftover in its place is removed without being
followed. What is made in it can be read and run by the Users, as the files moved out of it into the
install folder keep the rights they had there.

A leftover is entered only when its owner and DACL prove that nobody but SYSTEM and the Administrators
wrote in it; any other is moved aside whole. Wine shows no folder's owner or protected DACL, so the
proof is shown through a fake of the query (leftover_fake.cpp), as are a subfolder swapped for a link
just after the removal has listed it, and the folder that a run made renamed away at once, as another
user could. A leftover with a program's file held open in it keeps no later run from completing.

Wine keeps of a folder's security descriptor only what its mode bits can hold, so the descriptor is
seen through a fake of the creating call (folder_security_fake.cpp). Wine 8.0 cannot make a junction
(FSCTL_SET_REPARSE_POINT fails with ERROR_NOT_SUPPORTED, and its mklink /J and /D make nothing); a host
symbolic link to a folder in the prefix's drive C shows as a folder with FILE_ATTRIBUTE_REPARSE_POINT,
which is what a junction looks like to the program. Wine cannot remove such a link while its target
holds files (ERROR_DIR_NOT_EMPTY), so there the run stops with the error; Windows removes a junction
and the run goes on in a folder of its own."""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import tempfile

from harness.paths import WINE, windows_path
from harness.prefix import Prefix, arguments, check, snapshot, wait_until
from stopped_runs_test import INSTALL, differences, state

# The work folder's DACL: protected, full control for SYSTEM and the Administrators, and read and run
# for the Users on what is made in it but not on the folder itself.
ADMINISTRATORS_WRITE_ONLY = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;GRGX;;;BU)"
REFUSED = "\r\n(22)CREATE_DIRECTORY(WorkDir):  "
# The owners and DACLs that a leftover is made to show, and whether they prove it the Administrators'.
SECURITIES = [("that is the Administrators' own", "O:BA" + ADMINISTRATORS_WRITE_ONLY, True),
              ("owned by a user", "O:S-1-5-21-1-2-3-1000" + ADMINISTRATORS_WRITE_ONLY, False),
              ("whose DACL lets the Users write", "O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;BU)", False)]


def fake(prefix, name):
    return os.path.join(prefix.options.helpers, name + ".dll")


def created_folders(prefix, *args):
    """Runs the setup program under the fake; gives its result and the folders that it created, in
    order, as (Windows path, DACL)."""
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "created.txt")
        result = prefix.run_with_fake(fake(prefix, "folder_security_fake"), *args,
                                      env={"SETUP_CREATED_FOLDERS": windows_path(log)})
        lines = open(log, encoding="utf-16-le").read().splitlines() if os.path.exists(log) else []
    return result, [tuple(line.split("|", 1)) for line in lines]


def dacl_terms(dacl):
    """A DACL in SDDL as its flags and its ACEs, in order, with the letters of an ACE's flags and of its
    rights as sets of their pairs, which may come in any order."""
    def pairs(text):
        return frozenset(text[i:i + 2] for i in range(0, len(text), 2))

    head, _, rest = dacl.partition("(")
    aces = []
    for ace in ("(" + rest).split(")")[:-1]:
        kind, flags, rights, *rest_of_ace = ace.lstrip("(").split(";")
        aces.append((kind, pairs(flags), pairs(rights), *rest_of_ace))
    return head, aces


def work_folder_for_administrators_only(prefix):
    result, folders = created_folders(prefix, "Extract")
    check(result.code == 0, "Extract completes", result)
    work = prefix.windows(prefix.temp("OrvendaSetup")).lower()
    inside = [(path, dacl) for path, dacl in folders
              if path.lower() == work or path.lower().startswith(work + "\\")]
    check(inside and inside[0][0].lower() == work, "the work folder is the first folder made there", folders)
    check(dacl_terms(inside[0][1]) == dacl_terms(ADMINISTRATORS_WRITE_ONLY),
          "the work folder is made with a protected DACL that lets only SYSTEM and the Administrators write",
          inside[0])


def link_in_work(work, target):
    os.symlink(target, work)


def link_inside_leftover(work, target):
    os.makedirs(work)
    os.symlink(target, os.path.join(work, "EULA"))


def link_to_read_only_folder_inside_leftover(work, target):
    link_inside_leftover(work, target)
    os.chmod(target, 0o555)


# The leftovers that someone else may have put at the work folder's place before a run.
LEFTOVERS = [("a link in the work folder's place", link_in_work),
             ("a link inside a leftover work folder", link_inside_leftover),
             ("a link to a read-only folder inside a leftover work folder", link_to_read_only_folder_inside_leftover)]


def leftover_links_are_not_followed(prefix, leftovers=LEFTOVERS):
    work = prefix.temp("OrvendaSetup")
    for what, make in leftovers:
        shutil.rmtree(work, ignore_errors=True)
        target = tempfile.mkdtemp(prefix="elsewhere-", dir=prefix.drive_c())
        with open(os.path.join(target, "keep.txt"), "w") as keep:
            keep.write("not the setup's")
        make(work, target)
        before = snapshot(target)
        result = prefix.run_wine([prefix.options.setup, "Extract"])
        after = snapshot(target)
        os.chmod(target, 0o755)
        if os.path.islink(work):
            os.remove(work)
        shutil.rmtree(target)
        check(after == before, f"with {what}, the link's target and its file are untouched",
              sorted(set(after.items()) ^ set(before.items())))
        own = result.code == 0 and os.path.isdir(work) and not os.path.islink(work) and \
            os.path.exists(os.path.join(work, "WSC.exe")) and not any(
                os.path.islink(os.path.join(work, name)) for name in os.listdir(work))
        refused = result.code == 183 and REFUSED in result.err
        check(own or refused, f"with {what}, the run works in a folder of its own or stops with the error", result)
        print(f"{what}: " + ("the run made its own folder" if own else "the run stopped with error 183"))
        shutil.rmtree(work, ignore_errors=True)


def clear(prefix):
    """Removes the work folder and what was moved aside from its place, links as links."""
    for path in [prefix.temp("OrvendaSetup"), *moved_aside(prefix)]:
        if os.path.islink(path):
            os.remove(path)
        shutil.rmtree(path, ignore_errors=True)


def moved_aside(prefix):
    return sorted(glob.glob(prefix.temp("OrvendaSetup.moved-*")))


def make_leftover(prefix):
    """A leftover work folder with a file in it and in a folder of its own; its snapshot."""
    work = prefix.temp("OrvendaSetup")
    os.makedirs(os.path.join(work, "EULA"))
    for name in ["old.txt", os.path.join("EULA", "old.txt")]:
        with open(os.path.join(work, name), "w") as old:
            old.write("left by someone")
    return snapshot(work)


def ran_in_own_folder(prefix, result):
    work = prefix.temp("OrvendaSetup")
    return result.code == 0 and os.path.exists(os.path.join(work, "WSC.exe")) and not os.path.exists(
        os.path.join(work, "old.txt")) and not os.path.exists(os.path.join(work, "impostor"))


def leftover_entered_only_when_proven(prefix):
    for what, security, proven in SECURITIES:
        clear(prefix)
        before = make_leftover(prefix)
        result = prefix.run_with_fake(fake(prefix, "leftover_fake"), "Extract", env={"SETUP_FOLDER_SECURITY": security})
        check(ran_in_own_folder(prefix, result), f"beside a leftover {what}, Extract completes in a folder emptied "
              "or made for it", result)
        aside = moved_aside(prefix)
        if proven:
            check(aside == [], f"a leftover {what} is emptied and used", aside)
        else:
            check(len(aside) == 1 and snapshot(aside[0]) == before, f"a leftover {what} is never entered: it is "
                  "moved aside whole", aside)
        print(f"a leftover {what}: " + ("emptied and used" if proven else "moved aside"))


def swapped_subfolder_not_followed(prefix):
    """A subfolder of a leftover that is the Administrators' own is swapped for a link just after the
    removal has listed it."""
    clear(prefix)
    make_leftover(prefix)
    work = prefix.temp("OrvendaSetup")
    target = tempfile.mkdtemp(prefix="elsewhere-", dir=prefix.drive_c())
    with open(os.path.join(target, "keep.txt"), "w") as keep:
        keep.write("not the setup's")
    before = snapshot(target)
    with tempfile.TemporaryDirectory() as folder:
        hold, looked = os.path.join(folder, "hold"), os.path.join(folder, "looked")
        open(hold, "w").close()
        env = {"SETUP_FOLDER_SECURITY": SECURITIES[0][1], "SETUP_SWAP_NAME": "EULA",
               "SETUP_LOOKED": windows_path(looked), "SETUP_HOLD_WHILE": windows_path(hold)}
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            run = pool.submit(prefix.run_with_fake, fake(prefix, "leftover_fake"), "Extract", env=env)
            try:
                wait_until(lambda: os.path.exists(looked), lambda: not run.done(), "the removal lists the leftover")
                os.rename(os.path.join(work, "EULA"), os.path.join(work, "EULA-before"))
                os.symlink(target, os.path.join(work, "EULA"))
            finally:
                os.remove(hold)
            result = run.result()
    after = snapshot(target) if os.path.isdir(target) else {}
    clear(prefix)
    shutil.rmtree(target, ignore_errors=True)
    check(after == before, "a subfolder swapped for a link after the removal listed it: the link's target and "
          "its file stay as they were", sorted(set(after.items()) ^ set(before.items())))
    check(result.code == 0, "Extract completes", result)


def made_folder_not_swapped(prefix):
    """The folder that the run made is renamed away at once, and another put at its name."""
    clear(prefix)
    work = prefix.temp("OrvendaSetup")
    with tempfile.TemporaryDirectory() as folder:
        outcome = os.path.join(folder, "outcome.txt")
        result = prefix.run_with_fake(fake(prefix, "leftover_fake"), "Extract",
                                      env={"SETUP_RENAME_MADE": windows_path(outcome)})
        tried = open(outcome).read() if os.path.exists(outcome) else "nothing"
    check(tried != "nothing", "the fake tries to rename the folder that the run made")
    check(ran_in_own_folder(prefix, result), "a folder put in the place of the one that the run made is not used: "
          f"the run works in its own (the rename: {tried})", result, os.listdir(work) if os.path.isdir(work) else [])
    renamed = work + ".renamed"
    check(not os.path.isdir(renamed) or os.listdir(renamed) == [],
          "nothing of the run lands in a folder renamed away", os.listdir(renamed) if os.path.isdir(renamed) else [])
    clear(prefix)
    shutil.rmtree(renamed, ignore_errors=True)
    print(f"the folder that the run made, renamed away at once: {tried}")


def install_beside_busy_leftover(options):
    """After Extract, a program holds the diagnostic tool's file open in the work folder, as the tool does
    while it runs; an install then ends as one alone. Both flows in prefixes of their own."""
    def alone():
        prefix = Prefix(options, "work-folder-alone")
        result = prefix.setup(*INSTALL)
        check(result.code == 0, "an install alone completes", result)
        ended = state(prefix)
        prefix.close()
        return ended

    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        expected = pool.submit(alone)
        prefix = Prefix(options, "work-folder-busy")
        result = prefix.setup("Extract")
        check(result.code == 0, "Extract completes", result)
        tool = prefix.windows(prefix.temp("OrvendaSetup", "SupportOnly", "bin", "kqdiagnostic.exe"))
        holder = subprocess.Popen([WINE, os.path.join(options.helpers, "hold_file.exe"), tool], env=prefix.env,
                                  stdout=subprocess.PIPE)
        try:
            check(holder.stdout.readline().strip() == b"held", "the diagnostic tool's file is held open")
            result = prefix.setup(*INSTALL)
            ended = state(prefix)
        finally:
            holder.kill()
            holder.wait()
            prefix.close()
        expected = expected.result()
    check(result.code == 0, "an install beside a leftover whose file is in use completes", result)
    check(ended == expected, "it ends with the files and keys of an install alone", differences(ended, expected))


def main():
    options = arguments()
    prefix = Prefix(options)
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        busy = pool.submit(install_beside_busy_leftover, options)
        # What an earlier, stopped, run of this test may have left.
        clear(prefix)
        work_folder_for_administrators_only(prefix)
        leftover_links_are_not_followed(prefix)
        leftover_entered_only_when_proven(prefix)
        swapped_subfolder_not_followed(prefix)
        made_folder_not_swapped(prefix)
        clear(prefix)
        busy.result()
    print("passed")


if __name__ == "__main__":
    main()
