"""The work folder in TEMP, from which the engine runs the unpacker, is made afresh by each run, to be
written by SYSTEM and the Administrators only, and a leftover in its place is removed without being
followed. What is made in it can be read and run by the Users, as the files moved out of it into the
install folder keep the rights they had there.

Wine keeps of a folder's security descriptor only what its mode bits can hold, so the descriptor is
seen through a fake of the creating call (folder_security_fake.cpp). Wine 8.0 cannot make a junction
(FSCTL_SET_REPARSE_POINT fails with ERROR_NOT_SUPPORTED, and its mklink /J and /D make nothing); a host
symbolic link to a folder in the prefix's drive C shows as a folder with FILE_ATTRIBUTE_REPARSE_POINT,
which is what a junction looks like to the program. Wine cannot remove such a link while its target
holds files (ERROR_DIR_NOT_EMPTY), so there the run stops with the error; Windows removes a junction
and the run goes on in a folder of its own."""
import os
import shutil
import tempfile

from harness.paths import windows_path
from harness.prefix import Prefix, arguments, check, snapshot

# The work folder's DACL: protected, full control for SYSTEM and the Administrators, and read and run
# for the Users on what is made in it but not on the folder itself.
ADMINISTRATORS_WRITE_ONLY = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;GRGX;;;BU)"
REFUSED = "\r\n(22)CREATE_DIRECTORY(WorkDir):  "


def created_folders(prefix, *args):
    """Runs the setup program under the fake; gives its result and the folders that it created, in
    order, as (Windows path, DACL)."""
    fake = os.path.join(prefix.options.helpers, "folder_security_fake.dll")
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "created.txt")
        result = prefix.run_with_fake(fake, *args, env={"SETUP_CREATED_FOLDERS": windows_path(log)})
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
    # As the program sees it, on drive C.
    work = ("C:\\" + os.path.relpath(prefix.temp("OrvendaSetup"), prefix.drive_c()).replace("/", "\\")).lower()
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


def main():
    prefix = Prefix(arguments())
    # What an earlier, stopped, run of this test may have left.
    work = prefix.temp("OrvendaSetup")
    if os.path.islink(work):
        os.remove(work)
    shutil.rmtree(work, ignore_errors=True)
    work_folder_for_administrators_only(prefix)
    leftover_links_are_not_followed(prefix)
    print("passed")


if __name__ == "__main__":
    main()
