"""Every deliverable imports only Windows' own libraries and those it is built to use, and those
without Qt import no function newer than the oldest Windows they must run on.

A function counts as newer when MinGW's headers declare it only for a later Windows version than
the deliverable's: each import is compiled once against the newest headers and once against the
deliverable's own version."""

import os
import re
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.environ.get("TARNWELL_DIST", os.path.join(ROOT, "dist"))

SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "dbghelp.dll", "dwmapi.dll",
    "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll", "ntdll.dll",
    "ole32.dll", "oleaut32.dll", "rpcrt4.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winhttp.dll", "winmm.dll",
    "winspool.drv", "ws2_32.dll", "wtsapi32.dll",
}

WINDOWS_2000, WINDOWS_XP, WINDOWS_XP_X64, WINDOWS_7 = 0x0500, 0x0501, 0x0502, 0x0601

# name: (oldest Windows, libraries of the product's own that it may import)
DELIVERABLES = {
    "TarnwellSetup.exe": (WINDOWS_7, set()),
    "Uninstall.exe": (WINDOWS_7, set()),
    "Nimbrel.dll": (WINDOWS_XP, set()),
    "DunmereTest.exe": (WINDOWS_XP, {"nimbrel.dll"}),
    "orvwinproc.pyd": (WINDOWS_2000, {"python27.dll"}),
    "zrudfgenapi.dll": (WINDOWS_2000, set()),
    "zrvss64.exe": (WINDOWS_XP_X64, {"zrsnap64.dll"}),
    "zridxgen.exe": (WINDOWS_2000, {"zrmountapi.dll"}),
    "Ravelin.exe": (WINDOWS_2000, set()),
    "Bellwick.exe": (WINDOWS_2000, set()),
}

# Functions that MinGW's headers declare for every version, with the version that brought them.
UNGUARDED = {"AddVectoredExceptionHandler": WINDOWS_XP, "RemoveVectoredExceptionHandler": WINDOWS_XP}

HEADERS = ["windows.h", "winioctl.h", "shellapi.h", "shlobj.h", "shlwapi.h", "tlhelp32.h",
           "dbghelp.h", "setupapi.h", "winhttp.h", "objbase.h", "oleauto.h", "winver.h",
           "winsvc.h", "userenv.h", "sddl.h", "aclapi.h", "psapi.h", "wtsapi32.h"]


def imports(path):
    """Maps each imported library (lower case) to the names imported from it."""
    # The 64-bit objdump reads 32-bit programs too.
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], check=True,
                          capture_output=True, text=True).stdout
    table, current = {}, None
    for line in dump.splitlines():
        m = re.match(r"\s*DLL Name: (\S+)", line)
        if m:
            current = table.setdefault(m.group(1).lower(), [])
            continue
        m = re.match(r"\s*[0-9a-f]+\s+\d+\s+(\w+)$", line)
        if current is not None and m:
            current.append(m.group(1))
        elif not line.strip():
            current = None
    return table


def undeclared(functions, version):
    """The functions that the headers do not declare for that Windows version."""
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "probe.cpp")
        with open(source, "w") as f:
            f.write("#define _WIN32_WINNT 0x%04x\n#define WINVER 0x%04x\n" % (version, version))
            f.write("#define NTDDI_VERSION 0x%04x0000\n" % version)
            f.write("".join("#include <%s>\n" % h for h in HEADERS))
            f.write("void probe() {\n")
            f.write("".join("    (void)&%s;\n" % name for name in functions))
            f.write("}\n")
        result = subprocess.run(["i686-w64-mingw32-g++-posix", "-fsyntax-only", "-fmax-errors=0",
                                 "-DUNICODE", source], capture_output=True, text=True)
    return set(re.findall(r"[‘'](\w+)[’'] was not declared", result.stderr))


class Imports(unittest.TestCase):
    def shipped(self):
        present = [n for n in DELIVERABLES if os.path.exists(os.path.join(DIST, n))]
        self.assertIn("Bellwick.exe", present, "nothing built in " + DIST)
        return present

    def test_only_windows_and_named_libraries(self):
        for name in self.shipped():
            with self.subTest(name):
                allowed = SYSTEM_DLLS | DELIVERABLES[name][1]
                self.assertEqual(set(imports(os.path.join(DIST, name))) - allowed, set())

    def test_no_function_newer_than_the_oldest_windows(self):
        for name in self.shipped():
            oldest = DELIVERABLES[name][0]
            if oldest >= WINDOWS_7:
                continue
            with self.subTest(name):
                table = imports(os.path.join(DIST, name))
                functions = sorted({f for dll, names in table.items() if dll in SYSTEM_DLLS
                                    and dll != "msvcrt.dll" for f in names})
                self.assertTrue(functions)
                unknown = undeclared(functions, 0x0A00)
                too_new = undeclared(functions, oldest) - unknown
                too_new |= {f for f in functions if UNGUARDED.get(f, 0) > oldest}
                self.assertEqual(too_new, set(), "imports newer than Windows 0x%04x" % oldest)


if __name__ == "__main__":
    unittest.main(verbosity=2)
