"""Two runs of the shipped setup program started a moment apart, each pair in a prefix of its own.
Every run either ends as it would alone, the machine then being as after the runs that were not kept
out one after the other, or is kept out: it ends with 1618, says so on standard error and has changed
nothing. A List beside an install is never kept out and leaves the install's work alone, and an
install started while a List makes the work folder again is kept out. A run started after one that
was killed while it ran is not kept out."""
import concurrent.futures
import os
import tempfile
import time

from harness.paths import windows_path
from harness.prefix import Prefix, arguments, check, wait_until
from stopped_runs_test import INSTALL, differences, killed, state

KEPT_OUT = 1618
REFUSAL = "Another setup of Tarnwell is already running on this computer."
UNINSTALL = ["Uninstall"]
# The words of both runs and the seconds between their starts.
PAIRS = [(INSTALL, 0.2), (INSTALL, 1), (INSTALL, 2.5), (INSTALL, 5), (UNINSTALL, 0.2), (UNINSTALL, 1)]


class Setup:
    """Runs the setup program, with its whole exit code."""

    def __init__(self, options):
        self.program = windows_path(options.setup)

    def __call__(self, prefix, *words):
        return prefix.run_whole_code([self.program, *words])


def prepared(options, name, words):
    """A prefix of its own, with the product installed when the runs are uninstalls."""
    prefix = Prefix(options, name)
    if words == UNINSTALL:
        done = options.run(prefix, *INSTALL)
        check(done.code == 0, "the install before the uninstalls completes", done)
    return prefix


def one_after_another(options, words):
    """The exit codes of two runs one after the other, and the state after one run and after both."""
    prefix = prepared(options, "setup-at-once-" + words[0], words)
    codes, states = [], []
    for _ in range(2):
        codes.append(options.run(prefix, *words).code)
        states.append(state(prefix))
    return prefix, codes, states


def at_once(options, number, words, delay):
    prefix = prepared(options, f"setup-at-once-{number}", words)
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        first = pool.submit(options.run, prefix, *words)
        time.sleep(delay)
        second = pool.submit(options.run, prefix, *words)
        results = [first.result(), second.result()]
    ended = state(prefix)
    prefix.close()
    return results, ended


def list_beside_an_install(options):
    prefix = prepared(options, "setup-at-once-list", INSTALL)
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        install = pool.submit(options.run, prefix, *INSTALL)
        prefix.await_log_line("START", lambda: not install.done())
        check(not install.done(), "the install still runs after its START line")
        listed = options.run(prefix, "List")
        results = [install.result(), listed]
    ended = state(prefix)
    prefix.close()
    return results, ended


def await_held_list(created, running):
    """Waits until the List under the folder fake has made its line for the work folder, whose
    creation it then holds, while `running()` says that it goes on."""
    def lines():
        with open(created, encoding="utf-16-le", errors="ignore") as made:
            return made.read().splitlines()

    wait_until(lambda: os.path.exists(created) and any(not line.endswith("|-") for line in lines()), running,
               "the List reaches the creation of the work folder")


def install_beside_a_held_list(options):
    """An install started while a List, held by the folder fake, is about to make the work folder."""
    prefix = Prefix(options, "setup-at-once-held-list")
    before = state(prefix)
    fake = os.path.join(options.helpers, "folder_security_fake.dll")
    with tempfile.TemporaryDirectory() as folder:
        hold, created = os.path.join(folder, "hold"), os.path.join(folder, "created.txt")
        open(hold, "w").close()
        env = {"SETUP_HOLD_WHILE": windows_path(hold), "SETUP_CREATED_FOLDERS": windows_path(created)}
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            listed = pool.submit(prefix.run_with_fake, fake, "List", env=env)
            try:
                await_held_list(created, lambda: not listed.done())
                installed = options.run(prefix, *INSTALL)
            finally:
                os.remove(hold)
            results = [installed, listed.result()]
    ended = state(prefix)
    prefix.close()
    return results, before, ended


def brief(result):
    return f"exit {result.code}; standard error ends: {result.err[-600:]!r}"


def check_pair(alone, words, delay, results, ended):
    what = f"two {words[0]} runs started {delay} s apart"
    ran = [result for result in results if result.code != KEPT_OUT]
    for result in results:
        if result.code == KEPT_OUT:
            check(REFUSAL in result.err, f"{what}: the run that is kept out says why", brief(result))
    _, codes, states = alone[words[0]]
    check(ran and sorted(result.code for result in ran) == sorted(codes[:len(ran)]),
          f"{what}: each run ends as alone or is kept out; alone they end with {codes}", *map(brief, results))
    check(ended == states[len(ran) - 1], f"{what}: the machine is as after {len(ran)} run(s) alone",
          differences(ended, states[len(ran) - 1]))
    return f"{what}, exit codes {[result.code for result in results]}"


def check_list(alone, results, ended):
    installed, listed = results
    _, _, states = alone[INSTALL[0]]
    check(listed.code == 0 and '"AGENT"' in listed.out, "a List beside an install names the components", listed)
    check(installed.code == 0 and ended == states[0], "an install with a List beside it ends as alone",
          brief(installed), differences(ended, states[0]))
    return "a List beside an install"


def check_held_list(results, before, ended):
    installed, listed = results
    check(installed.code == KEPT_OUT and REFUSAL in installed.err,
          "an install started while a List makes the work folder is kept out and says why", brief(installed))
    check(listed.code == 0, "the List ends as alone", listed)
    check(ended == before, "the machine is as before both runs", differences(ended, before))
    return "an install started while a List makes the work folder"


def check_after_killed(options, prefix):
    # A run killed while it works leaves the lock behind it; the next run takes it.
    killed(prefix, "SETUP_KILL_AFTER_LOG", "START", *INSTALL)
    done = options.run(prefix, *INSTALL)
    check(done.code == 0, "an install started after a killed one completes", brief(done))
    return "an install started after a killed one"


def main():
    options = arguments()
    options.run = Setup(options)
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        alone = {words[0]: pool.submit(one_after_another, options, words) for words in (INSTALL, UNINSTALL)}
        pairs = [pool.submit(at_once, options, number, words, delay) for number, (words, delay) in enumerate(PAIRS)]
        beside = pool.submit(list_beside_an_install, options)
        held = pool.submit(install_beside_a_held_list, options)
        alone = {command: future.result() for command, future in alone.items()}
        pairs = [future.result() for future in pairs]
        beside = beside.result()
        held = held.result()

    # Each case is checked, and reported, on its own.
    cases = [lambda pair=pair, outcome=outcome: check_pair(alone, *pair, *outcome)
             for pair, outcome in zip(PAIRS, pairs)]
    cases += [lambda: check_list(alone, *beside), lambda: check_held_list(*held),
              lambda: check_after_killed(options, alone[INSTALL[0]][0])]
    failed = 0
    for case in cases:
        try:
            print("passed:", case())
        except SystemExit:
            failed += 1
    for prefix, _, _ in alone.values():
        prefix.close()
    check(failed == 0, f"{failed} of {len(cases)} cases")


if __name__ == "__main__":
    main()
