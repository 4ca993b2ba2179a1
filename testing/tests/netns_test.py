"""The launcher of the tests that serve ports: its network is its own, and nothing of it outlives it."""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import textwrap
import unittest

NETNS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "netns.py")


def launch(code, env=None, display=True):
    merged = dict(os.environ, **(env or {}))
    if display:
        # These commands draw nothing: a DISPLAY of their own keeps the launcher from starting one.
        merged.setdefault("DISPLAY", ":unused")
    else:
        merged.pop("DISPLAY", None)
    return subprocess.run([sys.executable, NETNS, "--", sys.executable, "-c", textwrap.dedent(code)],
                          env=merged, capture_output=True, text=True, timeout=60)


def fake_prefix(build):
    """A shared prefix as the launcher sees one: registry files, a server record and drive C:."""
    shared = os.path.join(build, "wineprefix")
    os.makedirs(os.path.join(shared, "drive_c"))
    os.makedirs(os.path.join(shared, "dosdevices"))
    os.symlink("../drive_c", os.path.join(shared, "dosdevices", "c:"))
    for name in ("system.reg", "user.reg", "wineserver"):
        with open(os.path.join(shared, name), "w") as f:
            f.write(name)
    return shared


class Netns(unittest.TestCase):
    def test_a_port_listening_outside_is_not_reached_and_one_inside_is(self):
        with socket.socket() as outside:
            outside.bind(("127.0.0.1", 0))
            outside.listen()
            port = outside.getsockname()[1]
            run = launch("""
                import socket, sys
                try:
                    socket.create_connection(("127.0.0.1", %d), timeout=5).close()
                    sys.exit("reached the port outside")
                except ConnectionRefusedError:
                    pass
                inside = socket.create_server(("127.41.250.1", 443))
                socket.create_connection(("127.41.250.1", 443), timeout=5).close()
                print("inside")
                """ % port, env={"WINEPREFIX": ""})
        self.assertEqual((run.returncode, run.stdout), (0, "inside\n"), run.stderr)

    def test_the_prefix_is_its_own_and_goes_with_what_was_left_running(self):
        marker = "netns-test-%d" % os.getpid()
        with tempfile.TemporaryDirectory() as build:
            shared = fake_prefix(build)
            run = launch("""
                import os, subprocess, sys
                prefix = os.environ["WINEPREFIX"]
                print(prefix)
                print(sorted(os.listdir(prefix)), open(os.path.join(prefix, "system.reg")).read())
                print(os.path.realpath(os.path.join(prefix, "dosdevices", "c:")))
                subprocess.Popen([sys.executable, "-c", "import time; time.sleep(600)", "%s"])
                sys.exit(3)
                """ % marker, env={"WINEPREFIX": shared, "TARNWELL_BUILD": build, "WINESERVER": "/bin/true"})
            self.assertEqual(run.returncode, 3, run.stderr)
            prefix, files, drive = run.stdout.splitlines()
            self.assertNotEqual(os.path.realpath(prefix), os.path.realpath(shared))
            # The server's own record is not copied: a copy would share the server outside.
            self.assertEqual(files, "['dosdevices', 'drive_c', 'system.reg', 'user.reg'] system.reg")
            self.assertEqual(drive, os.path.realpath(os.path.join(shared, "drive_c")))
            self.assertFalse(os.path.exists(os.path.dirname(prefix)))
            self.assertTrue(os.path.isdir(os.path.join(shared, "drive_c")))
            left = subprocess.run(["pgrep", "-f", marker], capture_output=True, text=True).stdout
            self.assertEqual(left, "")

    def test_without_a_display_the_build_display_is_started_outside_and_outlives_the_command(self):
        with tempfile.TemporaryDirectory() as build:
            shared = fake_prefix(build)
            env = {"WINEPREFIX": shared, "TARNWELL_BUILD": build, "WINESERVER": "/bin/true"}
            run = launch("""
                import os
                print(os.environ.get("DISPLAY"))
                """, env=env, display=False)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(os.path.join(build, "xvfb")) as f:
                number, pid = f.read().split()
            try:
                self.assertEqual(run.stdout, ":%s\n" % number)
                # Still running once the namespace is gone: it was started outside.
                os.kill(int(pid), 0)
            finally:
                os.kill(int(pid), signal.SIGTERM)


if __name__ == "__main__":
    unittest.main()
