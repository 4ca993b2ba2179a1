"""Where the source tree, the build, the Wine wrapper and the Wine server are, and how a prefix names a
host path."""
import os
import shutil

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WINE = os.path.join(ROOT, "scripts", "wine")
BUILD = os.environ.get("TARNWELL_BUILD", os.path.join(ROOT, "build"))


def windows_path(path):
    """The path as the prefix's Z: drive shows it. Links are resolved here, so that a ".." after a link
    means the same to Windows as to this machine."""
    return "Z:" + os.path.realpath(path).replace("/", "\\")


def wineserver():
    """The Wine server program that the scripts chose (WINESERVER), else Debian's."""
    server = os.environ.get("WINESERVER") or "/usr/lib/wine/wineserver64"
    if not os.path.exists(server):
        server = shutil.which("wineserver") or server
    return server
