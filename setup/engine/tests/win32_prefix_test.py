"""An install and an uninstall on 32-bit Windows, in a prefix of its own: there the folder in which the
unpacker ran stays in use for a moment after it ended, and no component's work folder may be left
behind for that, nor may the VSS provider's service go unregistered."""
import os

from harness.prefix import Prefix, arguments, check

FOLDER = "C:\\Tarnwell32"
COMPONENTS = ["DOCS", "DEFAULT", "CONSOLE", "SNAPSHOT", "AGENT", "MOUNT", "QUILLMARK", "GLASSWICK", "AMBERMOOR",
              "QUORLVSS", "DIAGNOSTICS", "UNINSTALL"]
QUORLVSS_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\QUORLVSS"


def component_folders(prefix):
    target = prefix.host(FOLDER)
    return [name for name in os.listdir(target) if name.upper() in COMPONENTS] if os.path.isdir(target) else []


def main():
    prefix = Prefix(arguments(), "setup-win32", arch="win32")
    check(not os.path.exists(prefix.drive_c("windows", "syswow64", "kernel32.dll")), "the prefix is 32-bit Windows")
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, "LANG=en", "ADD=DIAGNOSTICS")
    check(result.code == 0, "the install completes", result)
    check(component_folders(prefix) == [], "the install leaves no component folder", component_folders(prefix))
    service = prefix.registry(QUORLVSS_KEY) or {}
    check(FOLDER + "\\quorlvss.exe" in service.get("ImagePath", ""), "the VSS provider's service is registered",
          service)
    print("passed: the install")
    result = prefix.setup("Uninstall")
    check(result.code == 0, "the uninstall completes", result)
    check(component_folders(prefix) == [], "the uninstall leaves no component folder", component_folders(prefix))
    check(prefix.registry(QUORLVSS_KEY) is None, "the VSS provider's service is gone")
    print("passed: the uninstall")
    prefix.close()


if __name__ == "__main__":
    main()
