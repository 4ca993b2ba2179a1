"""Runs a command in a network of its own, where only loopback is up, so that the daemons a test starts
on fixed loopback addresses, and the programs that talk to them, meet nobody else's:

    python3 netns.py -- COMMAND [ARG...]

Under Wine a socket is made and connected by the prefix's server, so the command also gets a prefix of
its own (WINEPREFIX) whose server starts in this network: the registry files of $WINEPREFIX copied,
and its drive C: the shared one's. That suits commands that change only the registry of the prefix
and write their files elsewhere, as the NAS tests do; a command that needs its own drive C: makes its
own prefix. Everything the command starts lives in a process namespace of its own too, so that when
the command ends, or this launcher is killed, nothing of it is left running; the prefix is removed.
The build's virtual display is found or started out here, before the namespaces: inside, the process
number in its record names nobody, and a display started there would end with the command.

As root the namespaces are plain ones. Otherwise a user namespace maps the user to root, who brings
loopback up and lets every port be bound, and a second one maps the user back to itself, so that
Wine finds its prefix and its server folder as outside.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness.paths import ROOT, wineserver

# The files of a prefix that a new server reads at its start: the registry, and the marks that say the
# prefix is set up and matches the installed Wine.
PREFIX_FILES = ["system.reg", "user.reg", "userdef.reg", ".update-timestamp", ".tarnwell-ready"]
TOOLS_PATH = os.environ.get("PATH", "") + ":/usr/sbin:/sbin"


def enter(command):
    """Replaces this process with unshare, which runs this script again inside the new namespaces."""
    unshare = ["unshare", "--net", "--pid", "--kill-child", "--mount-proc"]
    if os.getuid() != 0:
        unshare[1:1] = ["--map-root-user"]
    inside = [sys.executable, os.path.abspath(__file__), "--inside", str(os.getuid()), str(os.getgid())]
    os.execvp("unshare", [*unshare, "--", *inside, "--", *command])


def outside_display():
    """The DISPLAY of the build's virtual display, as scripts/wine finds or starts it."""
    script = 'set -euo pipefail; source "$1/scripts/lib/common.sh"; source "$1/scripts/lib/wine.sh"; ' \
             'wine_display; echo "$DISPLAY"'
    done = subprocess.run(["bash", "-c", script, "bash", ROOT], stdout=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit("netns.py: no virtual display")
    return done.stdout.strip()


def bring_up_loopback(uid):
    ip = shutil.which("ip", path=TOOLS_PATH)
    if ip is None:
        sys.exit("netns.py: no ip command; the iproute2 package provides it")
    subprocess.run([ip, "link", "set", "lo", "up"], check=True)
    if uid != 0:
        # The user is no longer root once mapped back, and the daemons listen on port 443.
        with open("/proc/sys/net/ipv4/ip_unprivileged_port_start", "w") as f:
            f.write("0\n")


def make_prefix(shared, folder):
    prefix = os.path.join(folder, "prefix")
    os.makedirs(os.path.join(prefix, "dosdevices"))
    for name in PREFIX_FILES:
        if os.path.exists(os.path.join(shared, name)):
            shutil.copy2(os.path.join(shared, name), prefix)
    os.symlink(os.path.realpath(os.path.join(shared, "drive_c")), os.path.join(prefix, "drive_c"))
    devices = os.path.join(shared, "dosdevices")
    for name in os.listdir(devices):
        if os.path.islink(os.path.join(devices, name)):
            os.symlink(os.readlink(os.path.join(devices, name)), os.path.join(prefix, "dosdevices", name))
    return prefix


def end_server(env):
    server = wineserver()
    if os.path.exists(server):
        subprocess.run([server, "-k"], env=env, stderr=subprocess.DEVNULL, check=False)
    # Debian's Wine keeps the server's socket in a folder of /tmp that the prefix names; it stays
    # behind when the server ends.
    record = os.path.join(env["WINEPREFIX"], "wineserver")
    if os.path.isfile(record):
        with open(record) as f:
            name = f.read().strip()
        if re.fullmatch(r"wine-\w+", name):
            shutil.rmtree(os.path.join("/tmp", name), ignore_errors=True)


def run_inside(uid, gid, command):
    bring_up_loopback(uid)
    if uid != 0:
        command = ["unshare", "--map-user=%d" % uid, "--map-group=%d" % gid, "--", *command]
    shared = os.environ.get("WINEPREFIX")
    if not shared:
        return subprocess.run(command).returncode
    folders = os.path.join(os.environ.get("TARNWELL_BUILD") or os.path.dirname(shared), "prefixes")
    os.makedirs(folders, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="netns-", dir=folders)
    env = dict(os.environ, WINEPREFIX=make_prefix(shared, folder))
    try:
        return subprocess.run(command, env=env).returncode
    finally:
        end_server(env)
        # The drive C: link goes, not what it leads to.
        shutil.rmtree(folder, ignore_errors=True)


def main(argv):
    if "--" not in argv or argv.index("--") == len(argv) - 1:
        sys.exit("usage: netns.py -- COMMAND [ARG...]")
    split = argv.index("--")
    command = argv[split + 1:]
    if argv[:1] != ["--inside"]:
        if os.environ.get("WINEPREFIX") and not os.environ.get("DISPLAY"):
            os.environ["DISPLAY"] = outside_display()
        enter(command)
    code = run_inside(int(argv[1]), int(argv[2]), command)
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
