"""The branches for other Windows versions through the shipped setup program, in a prefix of its own
that reports them to it: on Windows XP the Internet shortcut in place of the script-made one and the
snapshot driver put in place by hand; on Windows 2000 the tools it does without; from Windows 8 on the
mount wizard's own verbs in place of the product's .vhdx class; and the other vendor's driver that
stops an install."""
import glob
import os

from harness.prefix import Prefix, arguments, check, read_text

FOLDER = "C:\\Old Windows"
VERSION_KEY = "HKCU\\Software\\Wine\\AppDefaults\\TarnwellSetup.exe"
SNAPSHOT_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\orvvsm"


def pretend(prefix, version):
    prefix.set_value(VERSION_KEY, "Version", version, view="64")


def start_menu_file(prefix, name):
    found = glob.glob(os.path.join(prefix.drive_c(), "**", "Orvenda", name), recursive=True)
    return found[0] if found else None


def windows_xp(prefix):
    pretend(prefix, "winxp")
    prefix.forget_standin_calls()
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, "LANG=en")
    check(result.code == 0, "the install on Windows XP completes", result)
    shortcut = start_menu_file(prefix, "Tarnwell.url")
    check(shortcut is not None and start_menu_file(prefix, "Tarnwell.lnk") is None,
          "Windows XP gets the console's Internet shortcut")
    program = FOLDER + "\\Tarnwell.exe"
    check(read_text(shortcut, "cp437") == f"[InternetShortcut] \r\nURL=file:{program} \r\nIconIndex=0 \r\n"
          f"IconFile={program} \r\n", "the shortcut names the console", read_text(shortcut))
    driver = prefix.drive_c("windows", "system32", "drivers", "orvvsm.sys")
    check(os.path.exists(driver) and "Non-PnP\\orvvsm.sys" in read_text(driver), "the driver is put in place by hand")
    service = prefix.registry(SNAPSHOT_KEY, view="64")
    check(service is not None and service.get("Start") == 4, "the driver's script ran; it stays disabled", service)
    check(prefix.registry(SNAPSHOT_KEY + "\\Group", view="64") is None, "the driver's Group key is removed")
    check(not any(call[1] == ".\\orvinst.exe orvvsm.inf" for call in prefix.standin_calls()),
          "the driver installer does not run")
    vhdx = prefix.registry("HKLM\\SOFTWARE\\Classes\\.vhdx", view="64") or {}
    check(vhdx.get("") == "Orvenda.VhdxFile", "before Windows 8 the product opens .vhdx files", vhdx)
    check(prefix.registry("HKCR\\Applications\\zrmntwiz.exe", view="64") is None, "no Windows 8 verbs")

    result = prefix.setup("Uninstall")
    check(result.code == 0, "the uninstall on Windows XP completes", result)
    check(not os.path.exists(driver), "the driver file is removed")
    check(prefix.registry(SNAPSHOT_KEY, view="64") is None, "the driver's key is removed")
    check(prefix.registry("HKLM\\SOFTWARE\\Classes\\.vhdx", view="64") is None, "the .vhdx class is removed")


def windows_2000(prefix):
    pretend(prefix, "win2k")
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, "LANG=en")
    check(result.code == 0, "the install on Windows 2000 completes", result)
    target = prefix.host(FOLDER)
    for name in ["Quillmark.exe", "Glasswick.exe", "zrudfgenapi.dll"]:
        check(not os.path.exists(os.path.join(target, name)), f"Windows 2000 goes without {name}")
    check(start_menu_file(prefix, "Quillmark.url") is None and start_menu_file(prefix, "Glasswick.url") is None,
          "and without their shortcuts")
    check(os.path.exists(os.path.join(target, "Ambermoor.exe")), "the other tools are installed")
    check(prefix.setup("Uninstall").code == 0, "the uninstall on Windows 2000 completes")


def conflicting_driver(prefix):
    # In this prefix of its own, so that no other test sees the other vendor's driver.
    driver = prefix.drive_c("windows", "system32", "drivers", "snapman.sys")
    os.makedirs(os.path.dirname(driver), exist_ok=True)
    open(driver, "w").close()
    try:
        result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=C:\\conflict")
        check(result.code == -2
              and "(93)L\"Acronis found.  Install aborted.  Use 'FORCE=yes' to override.\"" in result.err,
              "a conflicting driver ends the install with -2", result)
        check(not os.path.exists(prefix.drive_c("conflict")), "nothing is installed")
        # FORCE=Yes installs all the same and disables the other vendor's driver until the uninstall.
        snapman = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\snapman"
        prefix.set_value(snapman, "Start", 1, kind="REG_DWORD", view="64")
        result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=C:\\conflict", "FORCE=Yes")
        check(result.code == 0, "FORCE=Yes installs", result)
        check((prefix.registry(snapman, view="64") or {}).get("Start") == 4, "the driver is disabled")
        log = read_text(prefix.drive_c("conflict", "Logs", "installLog.txt"), "cp437")
        check("Acronis TrueImage component snapman.sys disabled." in log, "and that is logged")
        check(prefix.setup("Uninstall").code == 0, "the uninstall completes")
        check((prefix.registry(snapman, view="64") or {}).get("Start") == 0, "the uninstall starts it at boot again")
    finally:
        os.remove(driver)


def windows_8(prefix):
    pretend(prefix, "win8")
    # Windows 8 has its own .vhdx class; here it starts without a program, and with a user's choice.
    prefix.set_value("HKLM\\SOFTWARE\\Classes\\.vhdx", "", "", view="64")
    choice = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.vhdx"
    prefix.set_value(choice + "\\UserChoice", "Progid", "Orvenda.VhdxFile", view="64")
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, "LANG=en")
    check(result.code == 0, "the install on Windows 8 completes", result)
    verbs = prefix.registry("HKCR\\Applications\\zrmntwiz.exe\\shell\\open\\command", view="64") or {}
    check(verbs.get("") == f'"{FOLDER}\\zrmntwiz.exe" /MOUNTEX "%1"', "the wizard's own verbs", verbs)
    vhdx = prefix.registry("HKLM\\SOFTWARE\\Classes\\.vhdx", view="64") or {}
    check(vhdx.get("") == "", ".vhdx is left to Windows", vhdx)
    result = prefix.setup("Uninstall")
    check(result.code == 0, "the uninstall on Windows 8 completes", result)
    vhdx = prefix.registry("HKLM\\SOFTWARE\\Classes\\.vhdx", view="64") or {}
    check(vhdx.get("") == "Windows.VhdFile", ".vhdx goes back to Windows", vhdx)
    check(prefix.registry(choice, view="64") is None, "and so does the user's choice")
    check(prefix.registry("HKCR\\Applications\\zrmntwiz.exe", view="64") is None, "the wizard's verbs are removed")


def main():
    prefix = Prefix(arguments(), "setup-windows-versions")
    conflicting_driver(prefix)
    print("passed: a conflicting driver")
    windows_xp(prefix)
    print("passed: Windows XP")
    windows_2000(prefix)
    print("passed: Windows 2000")
    windows_8(prefix)
    print("passed: Windows 8")
    prefix.close()


if __name__ == "__main__":
    main()
