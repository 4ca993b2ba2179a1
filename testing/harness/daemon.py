"""The NAS daemon of the library's tests, run for Windows programs: makes a test CA and leaf certificates
with openssl, trusts the CA in the prefix's machine Root store, and starts the daemon on loopback
addresses."""
import os
import socket
import subprocess
import sys
import time

from harness.paths import ROOT, WINE, windows_path

NASD = os.path.join(ROOT, "nasclient", "tests", "peer", "nasd.py")


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_ca(folder, name):
    # A name of its own each run: the prefix keeps the roots that earlier runs trusted.
    subject = "/CN=%s %d %s" % (name, os.getpid(), os.path.basename(folder))
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", subject,
            "-keyout", name + ".key", "-out", name + ".pem", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    openssl("x509", "-in", name + ".pem", "-outform", "DER", "-out", name + ".der", cwd=folder)


def make_leaf(folder, ca, address):
    name = "leaf-" + address
    with open(os.path.join(folder, name + ".ext"), "w") as f:
        # The client matches the loopback address against the DNS names.
        f.write("subjectAltName=DNS:%s,IP:%s\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n"
                % (address, address))
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=%s" % address, "-keyout", name + ".key",
            "-out", name + ".csr", cwd=folder)
    openssl("x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key", "-CAcreateserial",
            "-days", "2", "-extfile", name + ".ext", "-out", name + ".pem", cwd=folder)
    return os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")


def wait_for_port(address, port, process, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if process.poll() is not None:
            raise RuntimeError("the daemon ended at start")
        try:
            socket.create_connection((address, port), timeout=0.5).close()
            return
        except OSError:
            time.sleep(0.1)
    raise RuntimeError("the daemon did not listen on %s" % address)


class Peer:
    """The daemon on a trusted and an untrusted address, stopped when the block ends."""

    def __init__(self, base, work):
        self.base = base
        self.work = work
        self.processes = []

    def __enter__(self):
        make_ca(self.work, "testca")
        make_ca(self.work, "strangerca")
        trust = os.environ.get("NAS_TRUST_ROOT")
        subprocess.run([WINE, trust, windows_path(os.path.join(self.work, "testca.der"))], check=True)
        self.spool = os.path.join(self.work, "spool")
        for address, ca in ((self.base + "1", "testca"), (self.base + "2", "strangerca")):
            cert, key = make_leaf(self.work, ca, address)
            spool = self.spool if ca == "testca" else os.path.join(self.work, "spool-stranger")
            p = subprocess.Popen([sys.executable, NASD, "--address", address, "--cert",
                                  cert, "--key", key, "--spool", spool], stdout=subprocess.DEVNULL)
            self.processes.append(p)
            wait_for_port(address, 443, p)
        return self

    def environment(self):
        env = dict(os.environ)
        env.update(NAS_HOST=self.base + "1", NAS_UNTRUSTED=self.base + "2", NAS_REFUSED=self.base + "3",
                   NAS_SPOOL=windows_path(self.spool))
        return env

    def __exit__(self, *exc):
        for p in self.processes:
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
