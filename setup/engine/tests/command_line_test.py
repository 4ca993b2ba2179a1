"""The setup program's command line through the shipped program: the argument check, the usage
text, response files, the installer-name convention, List and Extract, refused option values, the
restart command, a damaged archive, and the work folder's removal."""
import os
import re
import shutil
import tempfile

from harness.paths import windows_path
from harness.prefix import Prefix, arguments, check, read_text

USAGE = """=============================Commands=========================== 
 Install IACCEPT=ORVENDA.EULA [TARGET=] [LANG=] [OMIT=] [POWER=] [FORCE=] 
 Uninstall [POWER=] 

------------------------------EULA------------------------------ 
 The IACCEPT parameter is required and indicates the acceptance of the Orvenda EULA. 
 If the IACCEPT parameter is omitted, or the value is not ORVENDA.EULA, the product will not install. 

-----------------------------[OPTIONS]-------------------------- 
 OMIT={Agent, Console, Docs, Mount, Ambermoor} 
 POWER={Reboot, Shutdown} 
 FORCE={Yes, No} 
 "TARGET=C:\\Some other\\directory" 
 LANG=Some language identifier such as 'zh-cn' 

.............................examples........................... 
 Install EULA OMIT=Console POWER=Reboot TARGET=D:\\Tools LANG=ja-jp 
 Uninstall POWER=Shutdown 

..............................notes............................. 
 The ADD option is only functional to include the KQDiagnostic tool with install. 
 The FORCE option is only used to force install if components of Acronis True Image (such as snapman.sys) are present. 

"""
NAMES = ['"AGENT"', '"AMBERMOOR"', '"CONSOLE"', '"DEFAULT"', '"DIAGNOSTICS"', '"DOCS"', '"GLASSWICK"', '"MOUNT"',
         '"QUILLMARK"', '"QUORLVSS"', '"SNAPSHOT"', '"UNINSTALL"', '"WSC"']


def bare_line_feeds(text):
    return re.findall(r"(?<!\r)\n", text)


def refusals(prefix):
    # Refused words and words the engine does not know both end with the usage text and -1; Help with 0.
    for args, code in [(["Install", "TARGET=D:\\x"], -1), (["/Helpme"], -1), (["Remove"], -1), ([""], -1),
                       (["Help"], 0), (["hElP"], 0)]:
        result = prefix.setup(*args)
        check(result.code == code and result.debug == USAGE, f"{args} gives the usage text and {code}", result)


def refused_values(prefix):
    # A bad LANG is refused before anything is touched: the work folder of the last run stays.
    marker = prefix.temp("OrvendaSetup", "left-by-an-earlier-run.txt")
    os.makedirs(os.path.dirname(marker), exist_ok=True)
    open(marker, "w").close()
    for value in ["de&calc", "..\\..\\x", "de de", "a" * 40]:
        result = prefix.setup("install", "iaccept=orvenda.eula", "LANG=" + value)
        check(result.code == -1 and f"LANG={value}" in result.err, f"LANG={value} is refused", result)
    check(os.path.exists(marker), "a refused LANG touches nothing")


def listing_and_response_files(prefix):
    result = prefix.run_wine([prefix.options.setup, "List"])
    check(result.code == 0 and result.out == "".join(name + "\r\n" for name in NAMES),
          "List names every resource, each on a line of its own that ends in CR LF", repr(result.out))
    folder = prefix.temp()
    with open(os.path.join(folder, "answers.iss"), "w", newline="") as answers:
        answers.write("List\r\nignored second line\r\n")
    iss = "/f1" + windows_path(os.path.join(folder, "answers.iss"))
    result = prefix.run_wine([prefix.options.setup, "/s", iss])
    check(result.code == 0 and result.out.split() == NAMES, "the response file's line ending is no part of its word",
          result)
    # The file's words follow the arguments after it, so "Extra" becomes the command word.
    result = prefix.setup("/s", iss, "Extra")
    check(result.code == -1 and result.debug == USAGE, "words after the response file come first", result)
    result = prefix.setup("/s", "/f1C:\\missing.iss")
    check(result.code == -1 and result.debug == USAGE, "a missing response file gives an empty command word", result)


def installer_name(prefix):
    folder = tempfile.mkdtemp(dir=prefix.temp())
    msiexec = os.path.join(folder, "msiexec-tarnwell.exe")
    shutil.copyfile(prefix.options.setup, msiexec)
    result = prefix.setup("/q", program=msiexec)
    check(result.code == -1 and result.debug == USAGE, "/q under an installer name reaches the engine", result)
    result = prefix.setup("/x", program=msiexec)
    check(result.code == -1 and '\r\n(253)L"Product is not installed":  -1\r\n' in result.err, "/x uninstalls",
          result)
    check(not bare_line_feeds(result.err), "every line of standard error ends in CR LF", repr(result.err))
    result = prefix.setup("/i", program=msiexec)
    check(result.code == -1 and result.debug == USAGE, "/i installs only with the agreement", result)
    shutil.rmtree(folder)


def start_menu_lookups(prefix):
    # The common programs folder is looked up twice, once for each start-menu folder.
    fake = os.path.join(prefix.options.helpers, "folder_fake.dll")
    for call, report in [(1, "(34)lEnv::GetFolder(0X0017, OldStartMenu)"),
                         (2, "(37)lEnv::GetFolder(0X0017, StartMenu)")]:
        result = prefix.run_with_fake(fake, "Help", env={"SETUP_FAILING_FOLDER_CALL": str(call)})
        check(result.code == 3 and f"{report}:  " in result.err and result.err.count("GetFolder") == 1,
              f"a failing lookup number {call} is reported as {report}", result)


def extract(prefix):
    result = prefix.setup("Extract")
    work = prefix.temp("OrvendaSetup")
    check(result.code == 0, "Extract completes", result)
    for name in ["WSC.exe", "installLog.txt", "EULA\\de\\EULA.htm", "Readme\\en\\Standard\\Readme.rtf",
                 "SupportOnly\\bin\\kqdiagnostic.exe", "SupportOnly\\KQDIAGNOSTIC End-User License Agreement.txt"]:
        check(os.path.exists(os.path.join(work, *name.split("\\"))), f"Extract leaves {name}")
    check(not os.path.exists(os.path.join(work, "DOCS")), "the component folders are removed")
    log = read_text(os.path.join(work, "installLog.txt"), "cp437")
    check("SILENT/CLI INSTALL" in log and "..\\wsc.exe x DOCS.wsc" in log and "Everything is Ok" in log,
          "the log holds the unpacker's command and output", log)


def folder_briefly_in_use(prefix):
    # A folder whose removal first fails with a sharing violation is removed all the same.
    fake = os.path.join(prefix.options.helpers, "sharing_fake.dll")
    result = prefix.run_with_fake(fake, "Extract")
    work = prefix.temp("OrvendaSetup")
    check(result.code == 0 and "REMOVE_DIRECTORY" not in result.err, "Extract completes", result)
    left = [name for name in ["DOCS", "DIAGNOSTICS"] if os.path.exists(os.path.join(work, name))]
    check(left == [], "the component folders are removed", left)


def restart_command(prefix):
    key = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce"
    try:
        result = prefix.setup("Extract", "RESTART=now", "NOTE=a b", "PWORD=secret")
        check(result.code == 0, "Extract with RESTART=now completes", result)
        command = (prefix.registry(key) or {}).get("TarnwellSetup")
        expected = f'"{windows_path(prefix.options.setup)}" Extract "NOTE=a b" '
        check(command == expected, "the restart command quotes its program and blanks, without PWORD",
              repr(command), repr(expected))
    finally:
        prefix.reg("delete", key, "/v", "TarnwellSetup", "/f")


def damaged_archive(prefix):
    with open(os.path.join(prefix.options.payload, "DOCS.7z"), "rb") as archive:
        docs = archive.read()
    with open(prefix.options.setup, "rb") as program:
        image = bytearray(program.read())
    at = image.find(docs)
    check(at > 0, "the DOCS archive is in the program")
    middle = at + len(docs) // 2
    image[middle:middle + 16] = bytes(b ^ 0x5A for b in image[middle:middle + 16])
    folder = tempfile.mkdtemp(dir=prefix.temp())
    damaged = os.path.join(folder, "TarnwellSetup.exe")
    with open(damaged, "wb") as program:
        program.write(image)
    result = prefix.setup("Extract", program=damaged)
    work = prefix.temp("OrvendaSetup")
    check(result.code == -1 and '(266)"0 == (lProc::Start(CommandLine))"' in result.err,
          "a damaged archive is reported and fails the run", result)
    # The current folder was restored, so the next component landed where it belongs.
    check(os.path.exists(os.path.join(work, "SupportOnly", "bin", "kqdiagnostic.exe")),
          "the run goes on with the next component in the work folder")
    check(not os.path.exists(os.path.join(work, "EULA")), "nothing of the damaged component is moved")
    shutil.rmtree(folder)


def work_folder_removal(prefix):
    # A link in the work folder is removed as a link; a read-only file goes like any other.
    work = prefix.temp("OrvendaSetup")
    os.makedirs(os.path.join(work, "deep"), exist_ok=True)
    target = tempfile.mkdtemp(dir=prefix.temp())
    keep = os.path.join(target, "keep.txt")
    open(keep, "w").close()
    link = os.path.join(work, "deep", "link")
    if os.path.islink(link):
        os.remove(link)
    os.symlink(target, link)
    read_only = os.path.join(work, "deep", "read-only.txt")
    open(read_only, "w").close()
    os.chmod(read_only, 0o444)
    result = prefix.setup("Help")
    # Where the link cannot be removed, the run does not use the folder that it did not make.
    stopped = result.code == 183 - 256 and "\r\n(22)CREATE_DIRECTORY(WorkDir):  " in result.err
    check(result.code == 0 or stopped, "Help completes, or stops because the folder cannot be made afresh", result)
    check(os.path.exists(keep), "the link's target survives")
    check(not os.path.exists(read_only), "the read-only file is removed")
    # Wine shows a host link as a junction but cannot remove one whose target holds files; Windows can.
    left = [os.path.join(top, name) for top, folders, files in os.walk(work) for name in folders + files]
    check(left in ([], [os.path.join(work, "deep"), os.path.join(work, "deep", "link")]),
          "nothing but the link is left", left)
    if os.path.islink(link):
        os.remove(link)
    shutil.rmtree(target)


def main():
    prefix = Prefix(arguments())
    for case in [refusals, refused_values, listing_and_response_files, installer_name, start_menu_lookups, extract,
                 folder_briefly_in_use, restart_command, damaged_archive, work_folder_removal]:
        case(prefix)
        print("passed:", case.__name__)


if __name__ == "__main__":
    main()
