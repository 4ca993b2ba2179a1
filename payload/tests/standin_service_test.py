"""The stand-in of the product's service programs, started as the install and uninstall steps start
it: by hand with the words of each step, each start returning at once having done what its words ask,
and by the service manager after a restart, which runs it as a service.

usage: standin_service_test.py STANDIN_SERVICE_EXE
"""
import os
import shutil
import sys

from harness.prefix import Prefix, check

# Each service program: its name, the service's key, and its words to register, by hand and to
# unregister.
PROGRAMS = [
    ("TarnwellSvc.exe", "TarnwellSvc", ["/service"], [["/regserver"], ["/lang", "en"]], ["/unregserver"]),
    ("quorlvss.exe", "QUORLVSS", ["/Service"], [], ["/Unregister"]),
]
FOLDER = "C:\\Services"


def started(prefix, program, words):
    """Runs the program by hand and returns what its start recorded."""
    prefix.forget_standin_calls()
    result = prefix.run_wine([FOLDER + "\\" + program, *words])
    check(result.code == 0, f"{program} {' '.join(words)} succeeds", result)
    return [call[1] for call in prefix.standin_calls()]


def service_key(prefix, service):
    return prefix.registry("HKLM\\SYSTEM\\CurrentControlSet\\Services\\" + service, view="64")


def main():
    prefix = Prefix(None, name="payload_standin_service")
    try:
        os.makedirs(prefix.host(FOLDER))
        for program, service, register, by_hand, unregister in PROGRAMS:
            shutil.copyfile(sys.argv[1], os.path.join(prefix.host(FOLDER), program))
            # Started by hand, the program records its start and nothing else: it does not wait for a
            # service manager that did not start it.
            for words in [register, *by_hand]:
                calls = started(prefix, program, words)
                check(len(calls) == 1 and calls[0].endswith(" ".join(words)),
                      f"{program} {' '.join(words)} returns after recording its start", calls)
            check(service_key(prefix, service) is not None, f"{program} {register[0]} registers {service}")
            # The service manager starts the registered program, without arguments, as a service.
            prefix.restart()
            calls = prefix.standin_calls()
            check([call[1] for call in calls if call[0].endswith(program)][-1:] == ["service running"],
                  f"{service} runs as a service after a restart", calls)
            calls = started(prefix, program, unregister)
            check(len(calls) == 1, f"{program} {unregister[0]} returns after recording its start", calls)
    finally:
        prefix.close()


if __name__ == "__main__":
    main()
