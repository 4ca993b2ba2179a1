"""scripts/deps takes Debian's packages only from indexes signed by a key of its keyring, and a
dependency's cache key follows the version of the package that its recipe fetches.

The archive is a small one of the test's own, served over HTTP from this process, signed with
throw-away keys; the scripts run from a copy of scripts/ that holds one more recipe, against a
scratch cache."""

import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUITES = {"bookworm": "source", "bullseye": "source", "bookworm-backports": "binary"}

RECIPE = """\
# shellcheck shell=bash
SOURCE_PACKAGE=tiny/bookworm
recipe_build() {
    local out=$1
    cd "$out"
    fetch_source
    dpkg-source -x ./tiny_*.dsc tree
    cp tree/hello.txt "$out/"
    rm -rf tree ./tiny_*
}
"""

# A dependency built on the first one.
USER_RECIPE = """\
# shellcheck shell=bash
USES=tiny
recipe_build() {
    cp "$(cached "$USES")/hello.txt" "$1/"
}
"""


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


class Archive:
    """A Debian archive with the three suites of the private list, and the tiny source package in
    bookworm."""

    def __init__(self, top):
        self.top = top
        self.gnupg = os.path.join(top, "gnupg")
        os.makedirs(self.gnupg, mode=0o700)

    def close(self):
        subprocess.run(["gpgconf", "--kill", "gpg-agent"], env=dict(os.environ, GNUPGHOME=self.gnupg),
                       check=False)

    def make_key(self, name):
        """A new signing key; returns the keyring file that holds it."""
        env = dict(os.environ, GNUPGHOME=self.gnupg)
        uid = f"{name} <{name}@example.invalid>"
        run("gpg", "--batch", "--passphrase", "", "--quick-gen-key", uid, "ed25519", "sign", "never",
            env=env)
        keyring = os.path.join(self.top, f"{name}.gpg")
        with open(keyring, "wb") as f:
            f.write(subprocess.run(["gpg", "--export", uid], env=env, check=True,
                                   capture_output=True).stdout)
        return uid, keyring

    def publish(self, version, signer):
        """Puts VERSION of the package in place of any other, and signs each suite's Release with
        SIGNER's key (or leaves it unsigned when SIGNER is None)."""
        public = os.path.join(self.top, "public")
        shutil.rmtree(public, ignore_errors=True)
        pool = os.path.join(public, "pool", "main", "t", "tiny")
        tree = os.path.join(self.top, f"tiny-{version}")
        shutil.rmtree(tree, ignore_errors=True)
        os.makedirs(os.path.join(tree, "debian", "source"))
        files = {
            "hello.txt": f"tiny {version}\n",
            "debian/source/format": "3.0 (native)\n",
            "debian/control": "Source: tiny\nMaintainer: Nobody <nobody@example.invalid>\n\n"
                              "Package: tiny\nArchitecture: all\nDescription: tiny\n tiny\n",
            "debian/changelog": f"tiny ({version}) bookworm; urgency=low\n\n  * Tiny.\n\n"
                                " -- Nobody <nobody@example.invalid>  Mon, 01 Jan 2024 00:00:00 +0000\n",
        }
        for name, text in files.items():
            with open(os.path.join(tree, name), "w") as f:
                f.write(text)
        os.makedirs(pool)
        run("dpkg-source", "-b", os.path.basename(tree), cwd=self.top)
        for f in os.listdir(self.top):
            if f.startswith(f"tiny_{version}"):
                shutil.move(os.path.join(self.top, f), pool)

        env = dict(os.environ, GNUPGHOME=self.gnupg)
        for suite, kind in SUITES.items():
            dist = os.path.join(public, "dists", suite)
            if kind == "source":
                os.makedirs(os.path.join(dist, "main", "source"))
                sources = run("dpkg-scansources", "pool", cwd=public).stdout if suite == "bookworm" else ""
                with open(os.path.join(dist, "main", "source", "Sources"), "w") as f:
                    f.write(sources)
            else:
                for arch in ("amd64", "i386"):
                    os.makedirs(os.path.join(dist, "main", f"binary-{arch}"))
                    open(os.path.join(dist, "main", f"binary-{arch}", "Packages"), "w").close()
            release = run("apt-ftparchive", "-o", "APT::FTPArchive::Release::Origin=Debian",
                          "-o", f"APT::FTPArchive::Release::Suite={suite}",
                          "-o", f"APT::FTPArchive::Release::Codename={suite}",
                          "-o", "APT::FTPArchive::Release::Components=main",
                          "release", dist).stdout
            with open(os.path.join(dist, "Release"), "w") as f:
                f.write(release)
            if signer:
                run("gpg", "--batch", "--yes", "--local-user", signer, "--clearsign",
                    "--output", os.path.join(dist, "InRelease"), os.path.join(dist, "Release"), env=env)


class Server:
    """Serves a folder over HTTP on a loopback port of the system's choosing, until stopped."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class DepsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.top = tempfile.mkdtemp(prefix="tarnwell-deps-")
        cls.archive = Archive(os.path.join(cls.top, "archive"))
        cls.right, cls.keyring = cls.archive.make_key("right")
        cls.other, _ = cls.archive.make_key("other")
        cls.archive.publish("1.0", cls.right)
        cls.server = Server(os.path.join(cls.archive.top, "public"))
        # The scripts find their recipes beside themselves.
        cls.root = os.path.join(cls.top, "root")
        shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(cls.root, "scripts"))
        with open(os.path.join(cls.root, "scripts", "deps.d", "tiny.sh"), "w") as f:
            f.write(RECIPE)
        with open(os.path.join(cls.root, "scripts", "deps.d", "user.sh"), "w") as f:
            f.write(USER_RECIPE)
        cls.cache = os.path.join(cls.top, "cache")
        # A cache made before the indexes were checked: its list trusts anything, and its indexes
        # must not be used.
        lists = os.path.join(cls.cache, "apt", "lists")
        os.makedirs(lists)
        with open(os.path.join(cls.cache, "apt", "sources.list"), "w") as f:
            f.write(f"deb-src [trusted=yes] {cls.server.url} bookworm main\n")
        for name in ("unchecked_dists_bookworm_InRelease", ".updated"):
            open(os.path.join(lists, name), "w").close()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.archive.close()
        shutil.rmtree(cls.top, ignore_errors=True)

    def deps(self):
        env = {k: v for k, v in os.environ.items() if not k.lower().endswith("_proxy")}
        env.update(TARNWELL_CACHE=self.cache, TARNWELL_DEBIAN_MIRROR=self.server.url,
                   TARNWELL_DEBIAN_KEYRING=self.keyring)
        return subprocess.run([os.path.join(self.root, "scripts", "deps"), "tiny", "user"], env=env,
                              capture_output=True, text=True)

    def built(self, result, version):
        """The folders of tiny and user, which both hold VERSION's file."""
        self.assertEqual(result.returncode, 0, result.stderr)
        folders = dict(line.split("=", 1) for line in result.stdout.splitlines())
        self.assertEqual(sorted(folders), ["tiny", "user"])
        for folder in folders.values():
            with open(os.path.join(folder, "hello.txt")) as f:
                self.assertEqual(f.read(), f"tiny {version}\n")
        return folders

    def a_day_passes(self):
        stamp = os.path.join(self.cache, "apt", "lists", ".updated")
        past = time.time() - 25 * 3600
        os.utime(stamp, (past, past))

    def test_builds_from_signed_indexes_and_follows_new_uploads(self):
        first = self.deps()
        folders = self.built(first, "1.0")
        self.assertIn("building tiny from tiny 1.0 (log: ", first.stderr)
        self.assertIn("tiny: tiny 1.0", first.stderr)
        with open(os.path.join(self.cache, "apt", "sources.list")) as f:
            self.assertNotIn("trusted", f.read())
        self.assertNotIn("unchecked_dists_bookworm_InRelease",
                         os.listdir(os.path.join(self.cache, "apt", "lists")))

        again = self.deps()
        self.assertEqual(self.built(again, "1.0"), folders)
        self.assertNotIn("building", again.stderr)

        # A new upload is seen once the indexes are a day old, and builds under a key of its own,
        # and so does what is built on it.
        self.archive.publish("1.1", self.right)
        self.assertEqual(self.built(self.deps(), "1.0"), folders)
        self.a_day_passes()
        upload = self.deps()
        newer = self.built(upload, "1.1")
        self.assertNotEqual(newer["tiny"], folders["tiny"])
        self.assertNotEqual(newer["user"], folders["user"])
        self.assertIn("building tiny from tiny 1.1 (log: ", upload.stderr)

        # Indexes signed by a key outside the keyring, or not signed, stop the build.
        log = os.path.join(self.cache, "apt", "update.log")
        for signer in (self.other, None):
            with self.subTest(signer=signer):
                self.archive.publish("1.2", signer)
                self.a_day_passes()
                refused = self.deps()
                self.assertNotEqual(refused.returncode, 0)
                self.assertIn("could not be fetched and checked against " + self.keyring, refused.stderr)
                self.assertIn("see " + log, refused.stderr)
                self.assertNotIn("building", refused.stderr)

        # Without the mirror, the indexes checked before still serve a cache whose key they match.
        self.archive.publish("1.3", self.right)
        self.server.stop()
        offline = self.deps()
        self.assertEqual(self.built(offline, "1.1"), newer)
        self.assertIn("the Debian mirror could not be reached", offline.stderr)
        # and it is not asked again at once.
        quiet = self.deps()
        self.assertEqual(self.built(quiet, "1.1"), newer)
        self.assertNotIn("could not be reached", quiet.stderr)


if __name__ == "__main__":
    unittest.main()
