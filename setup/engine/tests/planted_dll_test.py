"""No DLL planted beside the setup program or the uninstaller runs. Windows looks for a DLL that is not
one of its KnownDLLs in the program's own folder first; Wine is told to do the same (n,b) for every
such name that a program imports or delay-loads, and a stand-in of each name put beside a copy of the
program leaves a mark when it is loaded (planted_dll.c).

Wine's own system libraries import some of those names (its user32.dll imports version.dll), which
Windows' KnownDLLs never do, so Wine takes those from the program's folder for every program. The test
finds them by stopping the program at its first instruction: a name loaded by then must not be one
that the program imports at load time, and is left out of the runs that follow. In those, the wizard
also loads each remaining name by its bare name once it shows (late_load_fake.cpp), as Qt or a Windows
library may, and no mark may appear at all."""
import argparse
import os
import re
import shutil
import subprocess
import tempfile

from harness.imports import imports
from harness.paths import windows_path
from harness.prefix import Prefix, check

# The KnownDLLs of Windows 7, the oldest Windows that the two programs run on, with the two libraries
# that every process has loaded before its imports are looked at.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "comdlg32.dll", "difxapi.dll", "gdi32.dll", "iertutil.dll", "imagehlp.dll",
    "imm32.dll", "kernel32.dll", "lpk.dll", "msctf.dll", "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll",
    "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll",
    "urlmon.dll", "user32.dll", "usp10.dll", "wininet.dll", "wldap32.dll", "ws2_32.dll",
    "ntdll.dll", "kernelbase.dll",
}
# A name that List writes: the program ran.
LISTED = '"WSC"'
TITLES = {"TarnwellSetup.exe": "Orvenda Tarnwell Tenvo Setup Wizard", "Uninstall.exe": "Orvenda Maintenance Wizard"}


def arguments():
    parser = argparse.ArgumentParser()
    for name in ["--setup", "--uninstall", "--helpers", "--launcher", "--compiler", "--nm", "--dlltool"]:
        parser.add_argument(name, required=True)
    # The import libraries (lib NAME.a) of the DLLs that the build delay-loads, comma-separated.
    parser.add_argument("--delay-loaded", required=True)
    return parser.parse_args()


def tool(*args):
    return subprocess.run(list(args), check=True, capture_output=True, text=True).stdout.strip()


def import_library(options, dll):
    """MinGW's import library of a DLL (winspool.drv: libwinspool.a)."""
    library = tool(options.compiler, "-print-file-name=lib%s.a" % os.path.splitext(dll)[0])
    check(os.path.isabs(library), f"MinGW has an import library of {dll}", library)
    return library


def exported_names(options, dll):
    """Every function that MinGW's import library of the DLL names, undecorated."""
    symbols = tool(options.nm, import_library(options, dll))
    return sorted({re.sub(r"@\d+$", "", name) for name in re.findall(r" I __imp__(\S+)", symbols)})


def planted_names(options, program):
    """The program's DLLs that Windows would look for beside it: its load-time imports that are not
    KnownDLLs, and the DLLs that it delay-loads."""
    loaded = {dll for dll in imports(program) if dll not in KNOWN_DLLS}
    delayed = {tool(options.dlltool, "--identify", import_library(options, name)).lower()
               for name in options.delay_loaded.split(",")}
    return loaded | delayed


def plant(options, folder, names):
    """Builds a stand-in of each name in `folder`, exporting every function that MinGW knows of it."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "planted_dll.c")
    with tempfile.TemporaryDirectory() as work:
        stub = os.path.join(work, "planted.o")
        tool(options.compiler, "-O2", "-Wall", "-Werror", "-c", source, "-o", stub)
        for dll in names:
            definition = os.path.join(work, dll + ".def")
            with open(definition, "w") as out:
                out.write(f'LIBRARY "{dll}"\nEXPORTS\n')
                out.writelines(f"{name}=Planted\n" for name in exported_names(options, dll))
            tool(options.compiler, "-shared", "-s", "-o", os.path.join(folder, dll), stub, definition)


def marks(folder):
    """The marks left, by the name of the DLL that left each (lower case), as a file of its own: the
    name that Windows gives a module follows the import that asked for it."""
    return {name[:-len(".mark")].lower(): name for name in os.listdir(folder) if name.endswith(".mark")}


def overrides(names):
    """Wine's overrides that make it look in the program's folder first for each name, as Windows does."""
    base = os.environ.get("WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe=d")
    keys = sorted(re.sub(r"\.dll$", "", name) for name in names)
    return {"WINEDLLOVERRIDES": base + (";" + ",".join(keys) + "=n,b" if keys else "")}


def loaded_before_first_instruction(prefix, options, program, folder, names):
    """The planted names that are loaded before the program's first instruction, with their stand-ins
    removed. A stand-in's export ends the process when Wine's own libraries call it, which hides what
    they would have loaded next; so the stopped start is repeated until it loads no more of them."""
    stop = os.path.join(options.helpers, "stop_at_entry.dll")
    early = set()
    while True:
        result = prefix.run_with_fake(stop, "List", program=program, folder=windows_path(folder),
                                      env=overrides(names - early))
        check(LISTED not in result.out, "the program is stopped before its own first instruction", result)
        loaded = marks(folder)
        if not loaded:
            return early
        for dll, mark in loaded.items():
            os.remove(os.path.join(folder, mark))
            os.remove(os.path.join(folder, dll))
        early |= set(loaded)


def runs(prefix, options, program, names):
    """The program's runs as an administrator starts them, with the planted `names` beside it, each as
    what ran, whether it showed, and its result."""
    env = overrides(names)
    name = os.path.basename(program)
    if name == "TarnwellSetup.exe":
        result = prefix.run_wine([program, "List"], env=env)
        yield "List", result.code == 0 and LISTED in result.out, result
    # The wizard, which the fake closes once it has loaded each planted name by its bare name.
    late = os.path.join(options.helpers, "late_load_fake.dll")
    env = dict(env, SETUP_LATE_TITLE=TITLES[name], SETUP_LATE_DLLS=",".join(sorted(names)))
    result = prefix.run_with_fake(late, program=program, folder=windows_path(os.path.dirname(program)), env=env)
    yield "wizard, and the DLLs that it loads by their bare names", result.code == 0, result


def program_loads_no_planted_dll(prefix, options, shipped):
    name = os.path.basename(shipped)
    folder = tempfile.mkdtemp(prefix="planted-", dir=prefix.drive_c())
    try:
        program = os.path.join(folder, name)
        shutil.copyfile(shipped, program)
        names = planted_names(options, program)
        check(names, f"{name} uses DLLs that are not KnownDLLs", names)
        plant(options, folder, names)
        early = loaded_before_first_instruction(prefix, options, program, folder, names)
        imported = set(imports(program))
        check(not imported & early, f"{name} imports no planted DLL at load time; these ran before its first "
              "instruction", sorted(imported & early))
        # The others come in through Wine's own libraries as any process starts; Windows' KnownDLLs
        # never load them. Their stand-ins are gone: they would end every run.
        later = names - early
        print(f"{name}: planted {sorted(later)}; loaded by Wine's own libraries at the start, left out: "
              f"{sorted(early)}")
        for what, shown, result in runs(prefix, options, program, later):
            check(not marks(folder), f"no planted DLL runs in {name}'s {what}", sorted(marks(folder)), result)
            check(shown, f"{name}'s {what} shows with the planted DLLs beside it", result)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    options = arguments()
    prefix = Prefix(options)
    for program in [options.setup, options.uninstall]:
        program_loads_no_planted_dll(prefix, options, program)
    print("passed")


if __name__ == "__main__":
    main()
