"""A product's life through the shipped setup program, in a prefix of its own: a silent install into a
folder with blanks, "=" and non-ASCII letters that is killed half-way and completed by running it
again; an upgrade over a file in use, completed by a restart, that keeps the service's settings; and
an uninstall after which, once restarted, only what is meant to stay is left."""
import os
import shutil
import subprocess
import time

from harness.limits import scaled
from harness.prefix import Prefix, arguments, check, read_text

FOLDER = "C:\\Program Files\\Tarn wéll=1\\Zürich"
WORDS = ["Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, "LANG=de"]
# A note that makes the saved install command line 1,024 characters long, the most it may have.
NOTE = "NOTE=" + "n" * (1024 - sum(len(word) + 3 for word in ["ORV-Tarnwell-Setup.exe", *WORDS]) - len("NOTE=") - 3)
INSTALL = [*WORDS, "PWORD=hidden", NOTE]
PRODUCT_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell"
SERVICE_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc"
RUN_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"
START_MENU = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Orvenda"
MARKER = "Tarnwell payload stand-in: DEFAULT\\zrimageapi.dll\r\n"


def install_killed_half_way(prefix):
    target = prefix.host(FOLDER)
    setup = prefix.start_setup(*INSTALL)
    # The mount component comes after the service: kill the run while it unpacks.
    sign = os.path.join(target, "zrmntwiz_de.sres")
    deadline = time.time() + scaled(300)
    while not os.path.exists(sign) and setup.poll() is None and time.time() < deadline:
        time.sleep(0.05)
    check(setup.poll() is None, "the install was still running when it was killed")
    setup.kill()
    setup.wait()
    check(not os.path.exists(os.path.join(target, "Uninstall.exe")), "the killed run did not finish")
    result = prefix.setup(*INSTALL)
    check(result.code == 0, "the second run completes the install", result)


def check_installed(prefix):
    target = prefix.host(FOLDER)
    for name in ["TarnwellSvc.exe", "Uninstall.exe", "EULA.htm", "Readme.rtf", "Tarnwell_de.sres", "Bellwick.exe",
                 "quorlvss.exe", "orvinst.exe", "Shield.ico", "PySide\\QtCore4.dll", "Logs\\installLog.txt"]:
        check(os.path.exists(os.path.join(target, *name.split("\\"))), f"the install leaves {name}")
    for name in ["WSC.exe", "x86", "x64", "sres", "reg", "ARP.reg", "mkshortcut.vbs", "EULA"]:
        check(not os.path.exists(os.path.join(target, name)), f"the install removes {name}")

    product = prefix.registry(PRODUCT_KEY) or {}
    check(product.get("InstallLocation") == FOLDER and product.get("TargetDir") == FOLDER, "the install folder",
          product)
    check(product.get("UninstallString") == FOLDER + "\\Uninstall.exe", "the uninstaller's path keeps its form",
          product)
    check(product.get("DisplayVersion") == "3.1.0.4412" and product.get("DisplayName") == "Tarnwell",
          "the entry's display values come from the payload's script", product)
    saved = product.get("InstallString", "")
    check(saved.startswith("'ORV-Tarnwell-Setup.exe' 'Install' 'IACCEPT=ORVENDA.EULA' ")
          and f"'TARGET={FOLDER}' " in saved and "'LANG=de' " in saved and "PWORD" not in saved
          and saved.endswith(f"'{NOTE}' ") and len(saved) == 1024, "the saved install command line", saved)
    run = prefix.registry(RUN_KEY) or {}
    check(run.get("Orvenda Mount Notifier") == f'"{FOLDER}\\Bellwick.exe"', "the applet starts at logon", run)
    # The classes are shared by both registry views.
    command = (prefix.registry("HKLM\\SOFTWARE\\Classes\\kqf.zrmntwiz\\shell\\open\\command", view="64") or {}).get("")
    check(command == f'"{FOLDER}\\zrmntwiz.exe" /MOUNT "%1"', "a double click mounts a full image", command)
    # This prefix reports Windows 7: the product opens .vhdx files itself.
    vhdx = prefix.registry("HKLM\\SOFTWARE\\Classes\\.vhdx", view="64") or {}
    check(vhdx.get("") == "Orvenda.VhdxFile", "before Windows 8 the product opens .vhdx files", vhdx)
    events = prefix.registry("HKLM\\SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\TarnwellSvc") or {}
    check(events.get("EventMessageFile") == FOLDER + "\\TarnwellSvc.exe" and events.get("TypesSupported") == 7,
          "the service's event source", events)

    menu = prefix.host(START_MENU)
    for name in ["Tarnwell.lnk", "Quillmark.url", "Glasswick.url", "Ambermoor.url", "Corvath HomePage.url"]:
        check(os.path.exists(os.path.join(menu, name)), f"the start menu holds {name}")
    shortcut = read_text(os.path.join(menu, "Glasswick.url"), "cp437")
    program = FOLDER + "\\Glasswick.exe"
    check(shortcut == f"[InternetShortcut] \r\nURL=file:{program} \r\nIconIndex=0 \r\nIconFile={program} \r\n",
          "an Internet shortcut", shortcut)

    service = prefix.registry(SERVICE_KEY, view="64") or {}
    check(FOLDER in service.get("ImagePath", ""), "the service runs the installed program", service)
    # Wine's 32-bit net.exe cannot open a service made in the same session, which Windows can; after
    # a restart the registered service starts by itself, and the upgrade below stops and starts it.
    prefix.restart()
    check(service_running(prefix), "the backup service runs", prefix.standin_calls()[-5:])
    calls = {(call[1], call[2]) for call in prefix.standin_calls()}
    check((".\\TarnwellSvc.exe /lang de", FOLDER) in calls, "the service gets its language in the install folder",
          calls)
    check((".\\orvinst.exe orvvsm.inf", FOLDER + "\\x64") in calls, "the driver installer runs in its folder", calls)


def uninstaller_reads_saved_line(prefix, helpers):
    # The installed uninstaller reads the saved line back whole, so its LANG word gives German texts.
    uninstaller = FOLDER + "\\Uninstall.exe"
    await_window = os.path.join(helpers, "await_window.exe")
    result = prefix.run_wine([await_window, "Orvenda Wartungsassistent", f'"{uninstaller}"'])
    check(result.code == 0 and "RegQueryValueEx" not in result.err, "a line of 1,024 characters is read whole",
          result)
    # One character more does not fit: the failed read is reported and the line counts as empty.
    saved = prefix.registry(PRODUCT_KEY)["InstallString"]
    prefix.set_value(PRODUCT_KEY, "InstallString", saved + "x")
    result = prefix.run_wine([await_window, "Orvenda Maintenance Wizard", f'"{uninstaller}"'])
    check(result.code == 0 and "\r\n(135)RegQueryValueEx(hKey, Name, 0, &Type, Data, &Size):  " in result.err,
          "a longer line fails to read, with the report of a failed read", result)
    prefix.set_value(PRODUCT_KEY, "InstallString", saved)


def longer_line_refused(prefix):
    # One character more than the uninstaller can read back is refused before anything is touched.
    marker = prefix.temp("OrvendaSetup", "left-by-an-earlier-run.txt")
    os.makedirs(os.path.dirname(marker), exist_ok=True)
    open(marker, "w").close()
    before = prefix.registry(PRODUCT_KEY)
    result = prefix.setup(*INSTALL[:-1], NOTE + "n")
    check(result.code == -1 and '\r\n(62)"InstallString too long":  -1\r\n' in result.err,
          "a saved install command line of 1,025 characters is refused", result)
    check(os.path.exists(marker) and prefix.registry(PRODUCT_KEY) == before, "the refusal touches nothing")
    os.remove(marker)


def service_running(prefix):
    events = [call[1] for call in prefix.standin_calls() if call[0].endswith("\\TarnwellSvc.exe")
              and call[1] in ("service running", "service stopped")]
    return bool(events) and events[-1] == "service running"


def upgrade_over_file_in_use(prefix, helpers):
    target = prefix.host(FOLDER)
    prefix.set_value(SERVICE_KEY, "Description", "kept setting", view="64")
    library = os.path.join(target, "zrimageapi.dll")
    with open(library, "w", newline="") as old:
        old.write("the release before\r\n")
    holder = subprocess.Popen([os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "wine"),
                               os.path.join(helpers, "hold_file.exe"), FOLDER + "\\zrimageapi.dll"],
                              env=prefix.env, stdout=subprocess.PIPE)
    check(holder.stdout.readline().strip() == b"held", "the file is held open")
    prefix.forget_standin_calls()
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=C:\\ignored")
    check(result.code == 0, "the upgrade completes", result)
    check(not os.path.exists(prefix.drive_c("ignored")), "an upgrade stays in the installed folder")
    check(read_text(library) == "the release before\r\n", "the file in use is not replaced yet")
    check(read_text(os.path.join(target, "tmp", "zrimageapi.dll")) == MARKER, "the new file waits in tmp")
    service = prefix.registry(SERVICE_KEY, view="64") or {}
    check(service.get("Description") == "kept setting", "the service keeps its settings", service)
    check(service_running(prefix), "the service runs again after the upgrade", prefix.standin_calls())
    check(prefix.registry("HKLM\\SOFTWARE\\Mirelith\\BackupKey") is None, "the saved copy is removed")
    log = read_text(os.path.join(target, "Logs", "installLog.txt"), "cp437")
    check(log.count(" START") >= 2 and "InstalledVersion: 3.1.0.4412" in log, "the log is continued", log[-2000:])
    saved = (prefix.registry(PRODUCT_KEY) or {}).get("InstallString", "")
    check(f"'TARGET={FOLDER}' " in saved and "ignored" not in saved, "the saved TARGET names the folder used", saved)
    holder.kill()
    holder.wait()
    prefix.restart()
    check(read_text(library) == MARKER, "the restart completes the upgrade")


def hand_over(prefix, payload):
    # A start without arguments over the same edition and version goes to the installed uninstaller.
    uninstaller = os.path.join(prefix.host(FOLDER), "Uninstall.exe")
    shutil.copyfile(uninstaller, uninstaller + ".kept")
    shutil.copyfile(os.path.join(payload, "standin_program.exe"), uninstaller)
    saved = (prefix.registry(PRODUCT_KEY) or {})["InstallString"]
    prefix.set_value(PRODUCT_KEY, "InstallString", "'TarnwellTenvo' " + saved)
    prefix.forget_standin_calls()
    result = prefix.setup()
    check(result.code == 0 and result.debug == "", "the hand-over shows nothing", result)
    # The uninstaller is not waited for.
    deadline = time.time() + scaled(30)
    while not prefix.standin_calls() and time.time() < deadline:
        time.sleep(0.2)
    calls = prefix.standin_calls()
    check(any(call[0] == FOLDER + "\\Uninstall.exe" and call[1] == f'"{FOLDER}\\Uninstall.exe"' for call in calls),
          "the installed uninstaller is started by its quoted path", calls)
    shutil.move(uninstaller + ".kept", uninstaller)


def uninstall(prefix):
    target = prefix.host(FOLDER)
    prefix.forget_standin_calls()
    result = prefix.setup("Uninstall")
    check(result.code == 0, "the uninstall completes", result)
    calls = prefix.standin_calls()
    check(any(call[0].endswith("\\regtlibv12.exe") and call[1].endswith(" -u _TarnwellSvc.tlb") for call in calls),
          "the service's type library is unregistered", calls)
    check(prefix.registry(PRODUCT_KEY) is None, "the product's entry is gone")
    check(prefix.registry(SERVICE_KEY, view="64") is None, "the service is gone")
    check(prefix.registry("HKLM\\SOFTWARE\\Mirelith") is None, "the settings key is gone")
    check(prefix.registry("HKLM\\SOFTWARE\\Classes\\kqf.zrmntwiz", view="64") is None, "the image classes are gone")
    prefix.restart()
    check(not os.path.exists(target), "the install folder is gone after the restart",
          os.listdir(target) if os.path.exists(target) else "")
    check(not os.path.exists(prefix.host(START_MENU)), "the start-menu folder is gone")
    run = prefix.registry(RUN_KEY) or {}
    check("Orvenda Mount Notifier" in run, "the applet's logon value stays", run)
    check(not os.path.exists(prefix.temp("OrvendaSetup")), "the work folder is gone")


def main():
    options = arguments()
    prefix = Prefix(options, "setup-cycle")
    install_killed_half_way(prefix)
    print("passed: an install killed half-way is completed by running it again")
    check_installed(prefix)
    print("passed: the installed product")
    uninstaller_reads_saved_line(prefix, options.helpers)
    print("passed: the uninstaller reads the saved install command line")
    longer_line_refused(prefix)
    print("passed: a longer saved install command line is refused")
    upgrade_over_file_in_use(prefix, options.helpers)
    print("passed: the upgrade over a file in use")
    hand_over(prefix, options.payload)
    print("passed: the hand-over to the installed uninstaller")
    uninstall(prefix)
    print("passed: the uninstall")
    # A failed run leaves its prefix for a look; scripts/test removes every test prefix at its end.
    prefix.close()


if __name__ == "__main__":
    main()
