"""Every deliverable, and the unpacker that the setup program carries, imports only Windows' own
libraries and those it is built to use, and those without Qt import no function newer than the oldest
Windows they must run on.

A function counts as newer when MinGW's headers declare it only for a later Windows version than
the deliverable's: each import is compiled once against the newest headers and once against the
deliverable's own version. The C runtime's headers know no Windows versions, so the msvcrt.dll
imports of the Windows 2000 deliverables are checked against an older runtime's list instead."""

import os
import re
import subprocess
import tempfile
import unittest

from harness.imports import imports

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.environ.get("TARNWELL_DIST", os.path.join(ROOT, "dist"))
# The unpacker that the setup program writes out and runs as WSC.exe.
UNPACKER = os.environ.get("TARNWELL_UNPACKER", "")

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
    "WSC.exe": (WINDOWS_7, set()),
}
# Qt's own imports are left to Qt, which names Windows 7 as its oldest.
WITH_QT = {"TarnwellSetup.exe", "Uninstall.exe"}

# Functions that MinGW's headers declare for every version, with the version that brought them.
UNGUARDED = {"AddVectoredExceptionHandler": WINDOWS_XP, "RemoveVectoredExceptionHandler": WINDOWS_XP}

# What the msvcrt.dll of Windows 2000 exports, taken from MinGW's import library for the Visual C++ 4
# runtime MSVCRT40.DLL: every name in it is older than Windows 2000, whose msvcrt.dll exports them all
# (its MSVCRT40.DLL forwards there). MinGW's own runtime gives later functions that old msvcrt.dll
# lacks, such as _vscprintf, code of its own instead of an import.
OLD_RUNTIME_LIBRARY = "libmsvcrt40.a"
# MinGW's stream locking imports these two from msvcrt.dll in every program; its library for
# MSVCRT40.DLL, which lacks them, supplies stand-ins of its own (mingw_dummy__lock), while its library
# for the system's msvcrt.dll takes them from the DLL.
OLD_RUNTIME_ADDITIONS = {"_lock", "_unlock"}

HEADERS = ["windows.h", "winioctl.h", "shellapi.h", "shlobj.h", "shlwapi.h", "tlhelp32.h",
           "dbghelp.h", "setupapi.h", "winhttp.h", "objbase.h", "oleauto.h", "winver.h",
           "winsvc.h", "userenv.h", "sddl.h", "aclapi.h", "psapi.h", "wtsapi32.h"]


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


def old_runtime_exports():
    """The names that the old runtime's import library imports from its DLL."""
    library = subprocess.run(["i686-w64-mingw32-g++-posix", "-print-file-name=" + OLD_RUNTIME_LIBRARY],
                             check=True, capture_output=True, text=True).stdout.strip()
    symbols = subprocess.run(["i686-w64-mingw32-nm", library], check=True, capture_output=True,
                             text=True).stdout
    return set(re.findall(r" I __imp__(\w+)$", symbols, re.MULTILINE)) | OLD_RUNTIME_ADDITIONS


def path_of(name):
    return UNPACKER if name == "WSC.exe" else os.path.join(DIST, name)


class Imports(unittest.TestCase):
    def shipped(self):
        present = [n for n in DELIVERABLES if os.path.exists(path_of(n))]
        self.assertIn("Bellwick.exe", present, "nothing built in " + DIST)
        self.assertIn("WSC.exe", present, "no unpacker at TARNWELL_UNPACKER: " + UNPACKER)
        return present

    def test_only_windows_and_named_libraries(self):
        for name in self.shipped():
            with self.subTest(name):
                allowed = SYSTEM_DLLS | DELIVERABLES[name][1]
                self.assertEqual(set(imports(path_of(name))) - allowed, set())

    def test_no_function_newer_than_the_oldest_windows(self):
        for name in self.shipped():
            oldest = DELIVERABLES[name][0]
            if name in WITH_QT:
                continue
            with self.subTest(name):
                table = imports(path_of(name))
                functions = sorted({f for dll, names in table.items() if dll in SYSTEM_DLLS
                                    and dll != "msvcrt.dll" for f in names})
                self.assertTrue(functions)
                unknown = undeclared(functions, 0x0A00)
                too_new = undeclared(functions, oldest) - unknown
                too_new |= {f for f in functions if UNGUARDED.get(f, 0) > oldest}
                self.assertEqual(too_new, set(), "imports newer than Windows 0x%04x" % oldest)

    def test_no_runtime_function_newer_than_windows_2000(self):
        known = old_runtime_exports()
        self.assertIn("_vsnwprintf", known)
        for name in self.shipped():
            if DELIVERABLES[name][0] != WINDOWS_2000:
                continue
            with self.subTest(name):
                runtime = set(imports(path_of(name)).get("msvcrt.dll", []))
                self.assertTrue(runtime)
                self.assertEqual(runtime - known, set(), "msvcrt.dll imports that Windows 2000 lacks")


if __name__ == "__main__":
    unittest.main(verbosity=2)
