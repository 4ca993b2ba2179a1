"""Runs a Windows program against the NAS daemon, on loopback addresses that begin with ADDRESS.

    python3 peer.py ADDRESS -- PROGRAM [ARG...]

The program gets NAS_HOST (trusted leaf), NAS_UNTRUSTED (a leaf of a CA nobody trusts), NAS_REFUSED
(an address where nothing listens) and NAS_SPOOL (the daemon's spool folder as a Windows path).
"""
import os
import shutil
import subprocess
import sys
import tempfile

from harness.daemon import Peer
from harness.paths import WINE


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
