"""Runs that are killed part-way and started again, through the shipped setup program, each flow in a
prefix of its own. An install into a folder of one's own, then the same install without TARGET,
killed at moments before it has made the product's entry and run again, ends as the two installs
run uninterrupted: one copy, in that folder. An uninstall, or the removal pass of Modify, killed as
its DEFAULT step begins to delete, or an uninstall killed just after that step has deleted the
product's entry, then an uninstall and a restart, ends as an uninterrupted uninstall and a restart."""
import concurrent.futures
import hashlib
import os

from harness import shell_link
from harness.prefix import Prefix, arguments, check, read_text

FOLDER = "C:\\Custom Place"
INSTALL = ["Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER]
UPGRADE = ["Install", "IACCEPT=ORVENDA.EULA"]
PRODUCT_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell"
STALE_KEY = PRODUCT_KEY + "\\Left by the release before"
# The applet's logon value stays after an uninstall.
RUN_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"
# What an install leaves outside its folder, with the registry view to read it in.
KEYS = [(PRODUCT_KEY, "32"), (STALE_KEY, "32"), (RUN_KEY, "32"),
        ("HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc", "64"),
        ("HKLM\\SYSTEM\\CurrentControlSet\\Services\\QUORLVSS", "64"),
        ("HKLM\\SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\TarnwellSvc", "64"),
        ("HKLM\\SOFTWARE\\Mirelith", "32")]
# The install folder, the default ones and the start-menu folder.
FOLDERS = [FOLDER, "C:\\Program Files\\Orvenda", "C:\\Program Files (x86)\\Orvenda",
           "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Orvenda"]
# The install log, whose history an upgrade continues.
LOG = FOLDER + "\\Logs\\installLog.txt"
KILLED = 99
# The first file that the DEFAULT step of an uninstall deletes.
DEFAULT_FIRST_FILE = "zrrun.exe"
# Moments at which an uninstall is killed, each with the exit code of the uninstall run after it: as
# the DEFAULT step's files begin to go, and just after the step has deleted the product's entry, when
# nothing is left for the next run to find.
BEFORE_DEFAULT = ("SETUP_KILL_BEFORE_DELETE", DEFAULT_FIRST_FILE, 0)
AFTER_ENTRY = ("SETUP_KILL_AFTER_KEY_DELETE", "Uninstall\\Tarnwell", -1)
# Moments of the upgrade, each the end of the install-log line just before which it is killed,
# all before its DEFAULT step has made the product's entry.
UPGRADE_KILLS = [("its START line", "START"), ("during DOCS", "\\Readme.rtf"),
                 ("during the unpacking of DEFAULT", "\\zrimageapi.dll")]


def digest(path, content):
    if path == LOG:
        # Its times and the lines of a killed run differ; each install that ended keeps its START and
        # END lines.
        lines = content.decode("cp437").splitlines()
        return [line.split()[-1] for line in lines if line.endswith((" START ", " END "))]
    if path.endswith(".lnk"):
        # A shortcut holds the times of the folders on its target's path, which differ between runs.
        return shell_link.without_times(content)
    return hashlib.sha256(content).hexdigest()


def state(prefix):
    """The files of the product's folders (a digest each) and the values of its keys."""
    files = {}
    for root in FOLDERS:
        for folder, _, names in os.walk(prefix.host(root)):
            for name in names:
                path = os.path.join(folder, name)
                windows = prefix.windows(path)
                with open(path, "rb") as content:
                    files[windows] = digest(windows, content.read())
    return files, {key: prefix.registry(key, view) for key, view in KEYS}


def differences(got, wanted):
    lines = []
    for part, (mine, theirs) in zip(["file", "key"], zip(got, wanted)):
        for name in sorted(set(mine) | set(theirs)):
            if mine.get(name) != theirs.get(name):
                lines.append(f"{part} {name}: {mine.get(name)!r}, uninterrupted {theirs.get(name)!r}")
    return "\n".join(lines)


def killed(prefix, variable, text, *words):
    fake = os.path.join(prefix.options.helpers, "kill_fake.dll")
    result = prefix.run_with_fake(fake, *words, env={variable: text})
    check(result.code == KILLED, f"the run of {words[0]} is killed at {text}", result)


def run(prefix, *words, code=0):
    result = prefix.setup(*words)
    log = prefix.temp("OrvendaSetup", "installLog.txt")
    check(result.code == code, f"{' '.join(words)} ends with {code} in {prefix.path}", result,
          read_text(log, "cp437")[-3000:] if os.path.exists(log) else "no log is left in the work folder")


def upgrade(options, name, kill):
    """A prefix of its own after an install into the folder and an upgrade, and the state it ends in."""
    prefix = Prefix(options, name)
    run(prefix, *INSTALL)
    # What a release before may have left in the product's entry goes with the upgrade.
    prefix.set_value(PRODUCT_KEY, "Comments", "left by the release before")
    prefix.reg("add", STALE_KEY, "/f")
    if kill:
        killed(prefix, "SETUP_KILL_AFTER_LOG", kill, *UPGRADE)
    run(prefix, *UPGRADE)
    return prefix, state(prefix)


def uninstall(prefix, kill):
    """The state after an uninstall and a restart, the uninstall first killed when `kill` gives its
    words and moment."""
    code = 0
    if kill:
        words, (variable, text, code) = kill
        killed(prefix, variable, text, *words)
    run(prefix, "Uninstall", code=code)
    prefix.restart()
    return state(prefix)


def side_by_side(work, arguments):
    with concurrent.futures.ThreadPoolExecutor(len(arguments)) as pool:
        futures = [pool.submit(work, *each) for each in arguments]
        return [future.result() for future in futures]


def main():
    options = arguments()
    # The uninterrupted flow first; each flow in a prefix of its own, side by side.
    moments = [None, *UPGRADE_KILLS]
    upgrades = side_by_side(upgrade, [(options, f"setup-stopped-{number}", moment and moment[1])
                                      for number, moment in enumerate(moments)])
    (_, upgraded), killed_upgrades = upgrades[0], upgrades[1:]
    files, keys = upgraded
    check((keys[PRODUCT_KEY] or {}).get("InstallLocation") == FOLDER and LOG in files,
          "the upgrade stays in the folder", keys[PRODUCT_KEY])
    check(files[LOG] == ["START", "END"] * 2, "the upgrade continues the first install's log", files[LOG])
    check("Comments" not in keys[PRODUCT_KEY] and keys[STALE_KEY] is None, "the upgrade makes the entry afresh",
          keys[PRODUCT_KEY], keys[STALE_KEY])
    check(not any(path.startswith("C:\\Program Files") for path in files), "nothing goes to a default folder",
          sorted(files))
    for (moment, _), (_, ended) in zip(UPGRADE_KILLS, killed_upgrades):
        check(ended == upgraded, f"an upgrade killed {moment} and run again ends as uninterrupted",
              differences(ended, upgraded))
        print(f"passed: an upgrade killed {moment} and run again")

    # An uninstall, and Modify's removal pass, killed as the DEFAULT step's files begin to go, and an
    # uninstall killed once the product's entry is gone; the others run uninterrupted.
    kills = [None] * len(upgrades)
    kills[-1] = (["Uninstall"], BEFORE_DEFAULT)
    kills[-2] = (["Uninstall", "MODIFY=TRUE"], BEFORE_DEFAULT)
    kills[-3] = (["Uninstall"], AFTER_ENTRY)
    removals = side_by_side(uninstall, [(prefix, kill) for (prefix, _), kill in zip(upgrades, kills)])
    files, keys = removals[0]
    check(files == {} and all(values is None for key, values in keys.items() if key != RUN_KEY),
          "the uninstall and the restart leave no file and no key of the product", removals[0])
    for removal in removals[1:]:
        check(removal == removals[0], "the uninstall ends as uninterrupted", differences(removal, removals[0]))
    print("passed: an uninstall, or Modify's removal pass, killed as the DEFAULT step's files go, or an "
          "uninstall killed once the entry is gone, then an uninstall and a restart")

    # Without the DEFAULT step nothing takes the earlier entry's place, and it goes all the same.
    prefix = upgrades[0][0]
    run(prefix, *INSTALL)
    run(prefix, *UPGRADE, "OMIT=Default")
    check(prefix.registry(PRODUCT_KEY) is None and os.path.exists(prefix.host(FOLDER + "\\TarnwellSvc.exe")),
          "an upgrade without DEFAULT deletes the earlier entry and stays in its folder")
    print("passed: an upgrade without the DEFAULT step")
    for prefix, _ in upgrades:
        prefix.close()


if __name__ == "__main__":
    main()
