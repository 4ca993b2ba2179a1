"""The whole product in a prefix of its own: a silent install of the shipped setup program puts our
deliverables in place unchanged; the installed DunmereTest talks to the NAS daemon through the
installed Nimbrel; a 32-bit client uses the installed snapshot proxy through COM; and the uninstall,
once restarted, leaves nothing of the product but what is meant to stay."""
import argparse
import filecmp
import os
import subprocess

from harness.limits import scaled
from harness.daemon import Peer
from harness.paths import WINE
from harness.prefix import Prefix, check

FOLDER = "C:\\Program Files\\Tarnwell"
PRODUCT_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell"
CLSID = "{D9F8BBA7-5BEE-4665-ABB4-56FEB0680E61}"
APPID = "{B997106C-5F1A-4222-A35D-8BD45842BF9E}"
LIBID = "{81809CFC-31FB-4199-B6A4-2FDDDD50469B}"
# The proxy's registration, made by "zrvss64.exe /RegServer" in the 64-bit view.
COM_KEYS = ["HKCR\\CLSID\\" + CLSID, "HKCR\\AppID\\" + APPID, "HKCR\\AppID\\zrvss64.EXE", "HKCR\\ZRVSS64.Proxy",
            "HKCR\\TypeLib\\" + LIBID + "\\1.0\\0\\win64"]
# Our deliverables, each where the install leaves it; on 64-bit Windows the proxy leaves x64\ for the
# install folder.
OURS = ["Uninstall.exe", "Nimbrel.dll", "DunmereTest.exe", "zrvss64.exe", "zrudfgenapi.dll", "zridxgen.exe",
        "Ravelin.exe", "Bellwick.exe"]


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--payload", required=True)
    parser.add_argument("--dist", required=True)
    parser.add_argument("--client", required=True, help="the 32-bit client of the proxy")
    parser.add_argument("--nas", required=True, help="the first three parts of the daemon's loopback addresses")
    return parser.parse_args()


def install(prefix, options, setup):
    result = prefix.setup("Install", "IACCEPT=ORVENDA.EULA", "TARGET=" + FOLDER, program=setup)
    check(result.code == 0, "the silent install completes", result)
    target = prefix.host(FOLDER)
    for name in OURS:
        installed = os.path.join(target, name)
        check(os.path.isfile(installed), f"the install leaves {name}", sorted(os.listdir(target)))
        check(filecmp.cmp(installed, os.path.join(options.dist, name), shallow=False),
              f"the installed {name} is the one in dist/")
    for name in COM_KEYS:
        check(prefix.registry(name, view="64") is not None, f"the install registers the proxy: {name}")
    server = (prefix.registry(COM_KEYS[0] + "\\LocalServer32", view="64") or {}).get("")
    check(server == f'"{FOLDER}\\zrvss64.exe" /Automation', "the registered class runs the installed proxy", server)


def nas_session(prefix, options):
    """One session of the installed DunmereTest, fed through its menu: log in, list the volumes, log out."""
    program = os.path.join(prefix.host(FOLDER), "DunmereTest.exe")
    work = os.path.join(prefix.path, "nas")
    os.makedirs(work, exist_ok=True)
    # The daemon's test root is trusted in this prefix.
    os.environ["WINEPREFIX"] = prefix.path
    with Peer(options.nas, work) as nas:
        script = "\n".join(["2 %s1 admin nas-pass" % options.nas, "6", "3", "x", ""])
        out = subprocess.run([WINE, program], input=script.encode(), env=nas.environment(),
                             stdout=subprocess.PIPE, cwd=prefix.host(FOLDER), timeout=scaled(240)).stdout
    out = out.decode("utf-8", "replace").replace("\r\n", "\n")
    at = 0
    for text in ["\nLogIn success.", "\nEnumerateZFSVolumes Passed.\n Volume[1]:[vol1]", "\nLogOut Passed.",
                 "End of testing..."]:
        found = out.find(text, at)
        check(found >= 0, f"the installed DunmereTest answers {text.strip()!r}", "--- output ---", out)
        at = found + len(text)


def proxy_through_com(prefix, options):
    done = prefix.run_wine([options.client], timeout=180)
    check(done.code == 0, "the installed proxy serves a 32-bit client through COM", done)
    lines = done.out.replace("\r\n", "\n").splitlines()
    server = next((line[len("server: "):] for line in lines if line.startswith("server: ")), "")
    check(server.lower() == (FOLDER + "\\zrvss64.exe").lower(), "the class runs the installed server", done)
    check("server ended" in lines, "the server process ends after the release", done)


def uninstall(prefix, setup):
    result = prefix.setup("Uninstall", program=setup)
    check(result.code == 0, "the uninstall completes", result)
    check(prefix.registry(PRODUCT_KEY) is None, "the product's entry is gone")
    for name in COM_KEYS:
        check(prefix.registry(name, view="64") is None, f"the proxy's registration is gone: {name}")
    prefix.restart()
    target = prefix.host(FOLDER)
    check(not os.path.exists(target), "the install folder is gone after the restart",
          sorted(os.listdir(target)) if os.path.exists(target) else "")
    check(prefix.registry(PRODUCT_KEY) is None, "the product's entry stays gone after the restart")


def main():
    options = arguments()
    prefix = Prefix(options, "product-life")
    # Run from dist/, beside copies of the programs that the engine starts: it must start the
    # installed ones all the same.
    setup = options.setup
    install(prefix, options, setup)
    print("passed: the install leaves our deliverables unchanged and registers the proxy")
    nas_session(prefix, options)
    print("passed: the installed DunmereTest through the installed Nimbrel")
    proxy_through_com(prefix, options)
    print("passed: the installed proxy through COM")
    uninstall(prefix, setup)
    print("passed: the uninstall")
    # A failed run leaves its prefix for a look; scripts/test removes every test prefix at its end.
    prefix.close()


if __name__ == "__main__":
    main()
