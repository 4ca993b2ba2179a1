"""Drives the shipped setup program under Wine and reads back what it left: files, registry, logs."""
import argparse
import getpass
import hashlib
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

from harness.limits import scaled
from harness.paths import BUILD, WINE, windows_path, wineserver

# How many times a registry read is made before its failure fails the test.
READS = 3


def arguments(*extra):
    """The options of a test of the setup program; `extra` names further options that it requires."""
    parser = argparse.ArgumentParser()
    for name in ["--setup", "--helpers", "--payload", *extra]:
        parser.add_argument(name, required=True)
    # Runs a program with a test DLL loaded into it: DLL FOLDER COMMANDLINE.
    parser.add_argument("--launcher")
    return parser.parse_args()


class Result:
    def __init__(self, code, out, err, debug=""):
        self.code, self.out, self.err, self.debug = code, out, err, debug

    def __repr__(self):
        return f"exit {self.code}\nstdout: {self.out}\nstderr: {self.err}\ndebug: {self.debug}"


class Prefix:
    """A Wine prefix: the shared one of the build, or a private one removed by close()."""

    def __init__(self, options, name=None, arch=None):
        self.options = options
        self.private = name is not None
        self.path = os.path.join(BUILD, "prefixes", name) if name else os.environ.get(
            "WINEPREFIX", os.path.join(BUILD, "wineprefix"))
        if self.private:
            shutil.rmtree(self.path, ignore_errors=True)
        self.env = dict(os.environ, WINEPREFIX=self.path)
        if arch:
            # "win32": a prefix of 32-bit Windows, run by Wine's 32-bit loader.
            self.env["WINEARCH"] = arch
        self.run_wine(["cmd", "/c", "exit"])
        if self.private:
            # A new prefix's first boot keeps the service manager busy; start from a settled one.
            self.restart()

    def close(self):
        if self.private:
            self.wineserver("-k")
            shutil.rmtree(self.path, ignore_errors=True)

    def wineserver(self, *args):
        subprocess.run([wineserver(), *args], env=self.env, check=False)

    def run_wine(self, command, timeout=600, env=None):
        """Runs a command under Wine for at most `timeout` seconds (scaled to this machine); `env` adds
        to the prefix's variables, and one given as None is left out."""
        merged = {name: value for name, value in dict(self.env, **(env or {})).items() if value is not None}
        # Files, not pipes: a server or service that the command starts keeps inherited pipes open.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run([WINE, *command], env=merged, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=err, timeout=scaled(timeout)).returncode
            out.seek(0)
            err.seek(0)
            return Result(code, out.read().decode("utf-8", "replace"), err.read().decode("utf-8", "replace"))

    def run_with_fake(self, fake, *args, program=None, folder="C:\\", env=None):
        """Runs the setup program, or another, with the test DLL `fake` (a host path) loaded into it
        before its first instruction, by the launcher; `folder` is the Windows folder it starts in."""
        return self.run_wine(self.fake_command(fake, *args, program=program, folder=folder), env=env)

    def fake_command(self, fake, *args, program=None, folder="C:\\"):
        """The words of the launcher's command line of run_with_fake."""
        command = " ".join([f'"{windows_path(program or self.options.setup)}"', *args])
        return [windows_path(self.options.launcher), windows_path(fake), folder, command]

    def run_whole_code(self, command, timeout=900, env=None):
        """Runs the Windows command of the words `command` through a batch file that prints its exit
        code: Wine passes on only the code's lowest byte, in which 1618 reads as 82. The Result holds
        the whole code."""
        with tempfile.NamedTemporaryFile("w", suffix=".cmd", delete=False, newline="\r\n") as batch:
            batch.write(f"@{subprocess.list2cmdline(command)}\n@echo exit code %errorlevel%\n")
        try:
            done = self.run_wine(["cmd", "/c", windows_path(batch.name)], timeout=timeout, env=env)
        finally:
            os.remove(batch.name)
        last = (done.out.strip().splitlines() or ["?"])[-1]
        check(last.startswith("exit code "), f"{' '.join(command)} ends and its exit code is printed", done)
        return Result(int(last.split()[-1]), done.out, done.err)

    def setup(self, *args, program=None, timeout=900, env=None):
        """Runs the setup program; its debugger messages land in Result.debug."""
        capture = os.path.join(self.options.helpers, "debug_capture.exe")
        done = self.run_wine([capture, windows_path(program or self.options.setup), *args], timeout=timeout, env=env)
        code = done.code - 256 if done.code > 127 else done.code
        return Result(code, "", done.err, done.out.replace("\r\n", "\n"))

    def start_setup(self, *args):
        return subprocess.Popen([WINE, self.options.setup, *args], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def await_log_line(self, text, running):
        """Waits until the install log in the work folder holds a line ending with `text`, while
        `running()` says that the run that writes it goes on."""
        log = self.temp("OrvendaSetup", "installLog.txt")
        wait_until(lambda: os.path.exists(log) and f"{text} \r\n" in read_text(log, "cp437"), running,
                   f"the run writes the log line {text!r}")

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def temp(self, *parts):
        return self.drive_c("users", getpass.getuser(), "Temp", *parts)

    def host(self, windows):
        """The host path of a C: path."""
        assert windows[:3].upper() == "C:\\", windows
        return self.drive_c(*windows[3:].split("\\"))

    def windows(self, host):
        """The C: path of a host path inside the prefix's drive C, as its programs see it."""
        return "C:\\" + os.path.relpath(host, self.drive_c()).replace("/", "\\")

    def restart(self):
        """Like a restart of Windows: the server and the service manager start afresh, and the start
        carries out the moves and deletions scheduled for it."""
        self.wineserver("-k")
        self.wineserver("-w")
        self.run_wine(["cmd", "/c", "exit"])

    def registry(self, key, view="32"):
        """The values of `key` as a dict (name "" for the default value), or None when it is missing. The
        view is the 32-bit one, in which the setup program works, unless another is named. A read that
        fails although the key is there is made again; the third such failure fails the test."""
        for _ in range(READS):
            with tempfile.TemporaryDirectory() as folder:
                out = os.path.join(folder, "key.reg")
                done = self.run_wine(["reg", "export", key, windows_path(out), "/y", "/reg:" + view])
                if done.code == 0 and os.path.exists(out):
                    with open(out, "rb") as exported:
                        raw = exported.read()
                    text = raw.decode("utf-16") if raw[:2] == b"\xff\xfe" else raw.decode("utf-8", "replace")
                    return parse_export(text, key)
            if self.missing(key, view):
                return None
        check(False, f"the registry read of {key} failed", done)

    def missing(self, key, view):
        """Whether `key` is absent: its parent lists no such subkey, or is absent itself. reg.exe exits with
        1 for a missing key and for any other failure alike, in the user's language, so a parent that
        is there but could not be listed is listed again; the third such failure fails the test."""
        parent = key.rpartition("\\")[0]
        if not parent:
            return False
        for _ in range(READS):
            done = self.reg("query", parent, view=view)
            if done.code == 0:
                return expand_root(key).lower() not in {line.strip().lower() for line in done.out.splitlines()}
            if self.missing(parent, view):
                return True
        check(False, f"the registry key {parent} can be listed", done)

    def reg(self, *args, view="32"):
        return self.run_wine(["reg", *args, "/reg:" + view])

    def set_value(self, key, name, data, kind="REG_SZ", view="32"):
        """Sets a value (name "" for the default value) and checks that it reads back as set."""
        done = self.reg("add", key, *(["/ve"] if name == "" else ["/v", name]), "/t", kind, "/d", str(data), "/f",
                        view=view)
        values = self.registry(key, view=view)
        expected = int(data) if kind == "REG_DWORD" else data
        check(done.code == 0 and values is not None and values.get(name) == expected, f"{key} holds {name!r} as set",
              done, values)

    def standin_calls(self):
        log = self.drive_c("windows", "tarnwell-standins.log")
        if not os.path.exists(log):
            return []
        with open(log, encoding="utf-8") as calls:
            return [line.rstrip("\r\n").split("|") for line in calls if line.strip()]

    def forget_standin_calls(self):
        log = self.drive_c("windows", "tarnwell-standins.log")
        if os.path.exists(log):
            os.remove(log)


def wait_until(ready, running, what):
    """Waits until `ready()` holds while `running()` says that the run which brings it about goes on;
    fails the test with `what` when that run ends first or the wait passes its limit (scaled)."""
    deadline = time.monotonic() + scaled(300)
    while not ready():
        check(running() and time.monotonic() < deadline, what)
        time.sleep(0.05)


def snapshot(folder):
    """Every name under `folder`, with its mode and, for a file, the digest of its bytes."""
    seen = {".": (stat.S_IMODE(os.lstat(folder).st_mode), None)}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            digest = hashlib.sha256(open(path, "rb").read()).hexdigest() if name in files else None
            seen[os.path.relpath(path, folder)] = (stat.S_IMODE(os.lstat(path).st_mode), digest)
    return seen


def parse_export(text, key):
    """The values of the key's section of a registry export, or None when it holds none."""
    values, inside, found = {}, False, False
    lines = text.replace("\\\r\n  ", "").replace("\\\n  ", "").splitlines()
    for line in lines:
        if line.startswith("["):
            if inside:
                break
            inside = line[1:-1].lower() == expand_root(key).lower()
            found = found or inside
            continue
        if not inside or "=" not in line:
            continue
        name, _, data = line.partition("=")
        name = "" if name == "@" else unescape(name[1:-1])
        values[name] = parse_data(data)
    return values if found else None


def expand_root(key):
    roots = {"HKLM": "HKEY_LOCAL_MACHINE", "HKCU": "HKEY_CURRENT_USER", "HKCR": "HKEY_CLASSES_ROOT"}
    root, _, rest = key.partition("\\")
    return roots.get(root.upper(), root) + ("\\" + rest if rest else "")


def unescape(text):
    return text.replace('\\"', '"').replace("\\\\", "\\")


def parse_data(data):
    if data.startswith('"'):
        return unescape(data[1:-1])
    if data.startswith("dword:"):
        return int(data[6:], 16)
    if data.startswith("hex(2):"):
        raw = bytes(int(b, 16) for b in data[7:].split(",") if b)
        return raw.decode("utf-16-le").rstrip("\0")
    return data


def check(condition, message, *details):
    if not condition:
        print("FAILED:", message, file=sys.stderr)
        for detail in details:
            print(detail, file=sys.stderr)
        raise SystemExit(1)


def read_text(path, encoding="utf-8"):
    with open(path, "rb") as source:
        return source.read().decode(encoding, "replace")
