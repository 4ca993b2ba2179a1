"""Runs Windows programs against the NAS daemon: makes a test CA and leaf certificates with openssl,
trusts the CA in the prefix's machine Root store, and starts the daemon on loopback addresses.

    python3 peer.py ADDRESS -- PROGRAM [ARG...]

The program gets NAS_HOST (trusted leaf), NAS_UNTRUSTED (a leaf of a CA nobody trusts), NAS_REFUSED
(an address where nothing listens) and NAS_SPOOL (the daemon's spool folder as a Windows path).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
WINE = os.path.join(ROOT, "scripts", "wine")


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


def windows_path(path):
    return "Z:" + os.path.realpath(path).replace("/", "\\")


def wait_for_port(address, port, process, seconds=20):
    import socket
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
            p = subprocess.Popen([sys.executable, os.path.join(HERE, "nasd.py"), "--address", address, "--cert",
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


def main():
    base = sys.argv[1]
    program = sys.argv[sys.argv.index("--") + 1:]
    work = tempfile.mkdtemp(prefix="nasd-", dir=os.environ.get("TARNWELL_BUILD"))
    try:
        with Peer(base, work) as peer:
            return subprocess.run([WINE, *program], env=peer.environment()).returncode
    finally:
        if not os.environ.get("NAS_KEEP_SPOOL"):
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
