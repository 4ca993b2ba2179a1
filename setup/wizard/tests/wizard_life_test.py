"""The shipped wizards as a person meets them, in a prefix of their own: TarnwellSetup.exe started
without arguments is driven by the keyboard through the custom route (the management console left
out, the diagnostic tool added) to the end of an install; then the installed Uninstall.exe through
Repair, Modify (Quillmark left out as well) and Uninstall. After each run the saved command line, the
install folder, the product's key and the exit code are checked. While a command-line run is held in
the middle, each wizard's run is kept out: it ends on the conclusion page with 1618, and changes
nothing. While the setup wizard shows its licence page, between its extract and install passes, it
holds the lock: a command-line install then is kept out with 1618 and changes nothing. The
accelerator letters come from the catalogues of the language under test."""
import argparse
import concurrent.futures
import contextlib
import os
import re
import tempfile
import xml.etree.ElementTree as ElementTree

from harness.paths import windows_path
from harness.prefix import Prefix, check, snapshot, wait_until

PRODUCT_KEY = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell"
# The default folder of a 32-bit program on 64-bit Windows.
FOLDER = "C:\\Program Files (x86)\\Orvenda\\Tarnwell"
KEPT_OUT = 1618
REFUSAL = "Another setup of Tarnwell is already running on this computer."
# One file of each component whose presence the runs change.
MARKERS = {"default": "zrrun.exe", "console": "Tarnwell.exe", "quillmark": "Quillmark.exe",
           "diagnostics": "SupportOnly\\bin\\kqdiagnostic.exe", "uninstaller": "Uninstall.exe"}


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--keys", required=True, help="the keyboard driver")
    parser.add_argument("--language", required=True, help="ll_CC: the system locale, which chooses the wizard's")
    parser.add_argument("--setup-catalogues", required=True)
    parser.add_argument("--uninstall-catalogues", required=True)
    parser.add_argument("--launcher", required=True, help="runs a program with a test DLL loaded into it")
    parser.add_argument("--kill-fake", required=True, help="the test DLL that stops a run at a chosen moment")
    return parser.parse_args()


class Catalogue:
    """The texts of one language as a program shows them: the translation, or the source text where the
    catalogue has none (English has no catalogue at all)."""

    def __init__(self, path):
        self.texts = {}
        if path and os.path.exists(path):
            for context in ElementTree.parse(path).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    if translation is not None and translation.text and translation.get("type") not in (
                            "unfinished", "obsolete", "vanished"):
                        self.texts[(name, message.findtext("source"))] = translation.text

    def retranslated(self):
        """Whether the wizard retranslated its pages: installing a catalogue sends a language change,
        after which some pages show a second text."""
        return bool(self.texts)

    def text(self, context, source):
        return self.texts.get((context, source), source)

    def letter(self, context, source):
        found = re.search("&([^&])", self.text(context, source))
        check(found, f"{context}: {source!r} has an accelerator")
        return found.group(1).lower()


def drive(prefix, options, program, steps):
    """Runs `program` under the keyboard driver; its exit code."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as script:
        script.write("\n".join(steps) + "\n")
    try:
        # The system locale, which Wine takes from LC_ALL. Qt on Windows would take a LANG variable
        # first, and Windows has none.
        done = prefix.run_wine([options.keys, program, windows_path(script.name)], timeout=420,
                               env={"LC_ALL": options.language + ".UTF-8", "LANG": None})
    finally:
        os.remove(script.name)
    last = (done.out.split() or ["?"])[-1]
    check(last.lstrip("-").isdigit() and int(last) != 1000, "the driver took the program to its end", done)
    return int(last)


def install_steps(setup, pause):
    """The custom install, waiting on the licence page while the file `pause` (a host path) is there."""
    wizard = "InstallWizard"
    next_key = "alt " + setup.letter(wizard, "&Next")
    return [
        "window " + setup.text(wizard, "Orvenda Tarnwell Tenvo Setup Wizard"),
        next_key,  # language page: the language of the system locale
        "busy",
        "alt " + setup.letter("IntroPage", "&Next"),
        "idle",  # the extract pass
        "pause " + windows_path(pause),
        "alt " + setup.letter("LicensePage", "I &accept the terms of the license agreement."),
        next_key,
        "alt " + setup.letter("SetupPage", "C&ustom"),
        next_key,
        next_key,  # destination page: the default folder
        "key home", "key space",  # untick "Management Console"
        "key end", "key space",  # tick "KQDiagnostic Tool"
        next_key,
        "alt " + setup.letter("KQDiagEULAPage", "I &accept the terms of the license agreement."),
        next_key,
        "busy",
        "alt " + setup.letter("InstallPage", "&Install"),
        "idle",
        "window " + setup.text("RebootPage", "Installation Success" if setup.retranslated() else
                               "Installation Successful"),
        "key enter",
        "window " + setup.text(wizard, "Orvenda Tarnwell Tenvo Setup Wizard"),
        "alt " + setup.letter("RebootPage", "&No, I will restart my computer later."),
        "alt " + setup.letter(wizard, "&Finish"),
    ]


def kept_out_install_steps(setup):
    """To the extract pass, which is kept out, and from the conclusion page out."""
    wizard = "InstallWizard"
    return ["window " + setup.text(wizard, "Orvenda Tarnwell Tenvo Setup Wizard"),
            "alt " + setup.letter(wizard, "&Next"), "busy", "alt " + setup.letter("IntroPage", "&Next"), "idle",
            "alt " + setup.letter(wizard, "&Finish")]


@contextlib.contextmanager
def held_run(prefix, options):
    """A command-line Extract, held just after its START line while the block runs."""
    with tempfile.NamedTemporaryFile(delete=False) as marker:
        pass
    env = {"SETUP_KILL_AFTER_LOG": "START", "SETUP_HOLD_WHILE": windows_path(marker.name)}
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        held = pool.submit(prefix.run_with_fake, options.kill_fake, "Extract", env=env)
        try:
            prefix.await_log_line("START", lambda: not held.done())
            yield
        finally:
            os.remove(marker.name)
        done = held.result()
    check(done.code == 0, "the held run goes on and ends", done)


def install_beside_the_wizard(prefix, options, pause, driven):
    """A command-line install while the wizard waits on its licence page."""
    wait_until(lambda: os.path.exists(pause), lambda: not driven.done(), "the wizard reaches its licence page")
    try:
        work = prefix.temp("OrvendaSetup")
        before = snapshot(work)
        done = prefix.run_whole_code([windows_path(options.setup), "Install", "IACCEPT=ORVENDA.EULA"])
        check(done.code == KEPT_OUT and REFUSAL in done.err,
              "a command-line install beside the wizard's licence page is kept out and says why", done)
        check(snapshot(work) == before and prefix.registry(PRODUCT_KEY) is None and
              not os.path.exists(prefix.host(FOLDER)), "the kept-out install changes nothing")
    finally:
        os.remove(pause)


def maintenance_steps(uninstall, mode, features=(), restart=True):
    wizard = "UninstallWizard"
    next_key = "alt " + uninstall.letter(wizard, "&Next")
    steps = ["window " + uninstall.text(wizard, "Orvenda Maintenance Wizard"),
             "alt " + uninstall.letter("ModePage", mode), next_key]
    if features:
        steps += [*features, next_key]
    steps += ["busy", "alt " + uninstall.letter("InstallPage", "&Next"), "idle"]
    if restart:
        steps.append("alt " + uninstall.letter("ConclusionPage", "&No, I will restart my computer later."))
    return steps + ["alt " + uninstall.letter(wizard, "&Finish")]


def saved_words(prefix):
    value = (prefix.registry(PRODUCT_KEY) or {}).get("InstallString")
    check(value is not None, "the product's key holds InstallString")
    return re.findall("'([^']*)' ", value)


def check_folder(prefix, present, absent, when):
    folder = prefix.host(FOLDER)
    listing = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    for name in present:
        check(os.path.isfile(os.path.join(folder, *MARKERS[name].split("\\"))), f"{when}: {name} is installed",
              listing)
    for name in absent:
        check(not os.path.exists(os.path.join(folder, *MARKERS[name].split("\\"))), f"{when}: {name} is left out",
              listing)


def check_key(prefix, when):
    key = prefix.registry(PRODUCT_KEY)
    check(key is not None, f"{when}: the product's key is there")
    check(key.get("InstallLocation", "").lower() == FOLDER.lower(), f"{when}: the key names the folder", key)
    check(key.get("UninstallString", "").strip('"').lower() == (FOLDER + "\\Uninstall.exe").lower(),
          f"{when}: the key names the uninstaller", key)


def main():
    options = arguments()
    language = options.language
    code = language.split("_")[0]
    setup = Catalogue(os.path.join(options.setup_catalogues, f"setup_{language}.ts"))
    uninstall = Catalogue(os.path.join(options.uninstall_catalogues, f"uninstall_{language}.ts"))
    prefix = Prefix(options, "wizard-life-" + code)
    uninstaller = FOLDER + "\\Uninstall.exe"
    head = ["TarnwellTenvo", "Install", "LANG=" + code, "TARGET=" + FOLDER]

    with held_run(prefix, options):
        result = drive(prefix, options, windows_path(options.setup), kept_out_install_steps(setup))
    check(result == KEPT_OUT, "the install wizard's extract pass is kept out by another run", result)
    check(prefix.registry(PRODUCT_KEY) is None, "the kept-out install wizard installs nothing")
    print("passed: the install wizard beside another run")

    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(1) as pool:
        pause = os.path.join(folder, "pause")
        driven = pool.submit(drive, prefix, options, windows_path(options.setup), install_steps(setup, pause))
        install_beside_the_wizard(prefix, options, pause, driven)
        result = driven.result()
    print("passed: a command-line install beside the setup wizard")
    check(result == 0, "the install wizard exits with the install pass's result", result)
    words = saved_words(prefix)
    check(words == head + ["OMIT=Console", "ADD=DIAGNOSTICS"], "the install saves the wizard's words", words)
    check_folder(prefix, ["default", "quillmark", "diagnostics", "uninstaller"], ["console"], "install")
    check_key(prefix, "install")
    print("passed: the custom install through the setup wizard")

    result = drive(prefix, options, uninstaller, maintenance_steps(uninstall, "&Repair"))
    check(result == 0, "the maintenance wizard exits with 0 after Repair", result)
    words = saved_words(prefix)
    check(words == head + ["OMIT=Console", "ADD=DIAGNOSTICS", "OMIT=UNINSTALLER"],
          "Repair saves the saved words again, the uninstaller left out", words)
    check_folder(prefix, ["default", "quillmark", "diagnostics", "uninstaller"], ["console"], "repair")
    check_key(prefix, "repair")
    print("passed: Repair")

    untick_quillmark = ["key end", "key up", "key space"]
    result = drive(prefix, options, uninstaller, maintenance_steps(uninstall, "&Modify", untick_quillmark))
    check(result == 0, "the maintenance wizard exits with 0 after Modify", result)
    words = saved_words(prefix)
    check(words == head + ["OMIT=Console", "OMIT=Quillmark", "OMIT=UNINSTALLER", "ADD=DIAGNOSTICS"],
          "Modify saves the new choice", words)
    check_folder(prefix, ["default", "diagnostics"], ["console", "quillmark"], "modify")
    check_key(prefix, "modify")
    print("passed: Modify")

    with held_run(prefix, options):
        result = drive(prefix, options, uninstaller, maintenance_steps(uninstall, "&Uninstall", restart=False))
    check(result == KEPT_OUT, "the maintenance wizard's run is kept out by another run", result)
    check_folder(prefix, ["default", "diagnostics"], ["console", "quillmark"], "kept out")
    check_key(prefix, "kept out")
    print("passed: the maintenance wizard beside another run")

    result = drive(prefix, options, uninstaller, maintenance_steps(uninstall, "&Uninstall"))
    check(result == 0, "the maintenance wizard exits with 0 after Uninstall", result)
    check(prefix.registry(PRODUCT_KEY) is None, "the product's key is gone")
    prefix.restart()
    check(not os.path.exists(prefix.host(FOLDER)), "the install folder is gone after the restart")
    print("passed: Uninstall")
    prefix.close()


if __name__ == "__main__":
    main()
