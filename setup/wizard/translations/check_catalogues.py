#!/usr/bin/env python3
"""Checks a wizard's translation catalogues against its sources.

check_catalogues.py CATALOGUE_FOLDER PREFIX SOURCE_FOLDER...

Every message that lupdate finds in the sources must be in every catalogue, finished, with its
markup, entities, placeholders, line breaks and its one accelerator intact, and no two controls that
show together (screens.txt beside the catalogues) may share an accelerator letter unless their
sources do. The ru_RU and uk_UK catalogues hold no messages."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EMPTY = {"ru_RU", "uk_UK"}
CODES = ["cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pl_PL", "pt_BR", "pt_PT", "ru_RU",
         "tr_TR", "uk_UK", "zh_CN", "zh_TW"]


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            found[(name, message.find("source").text)] = message.find("translation")
    return found


def markup(text):
    return sorted(re.findall(r"<[^>]+>|&[a-z]+;|%\d", text))


def accelerators(text):
    return len(re.findall(r"&(?![a-z]+;)", text.replace("&&", "")))


def accelerator_key(text):
    """The accelerator's letter, case-folded as Alt takes it; None without one."""
    match = re.search(r"&(?![a-z]+;)(.)", text.replace("&&", ""))
    return match.group(1).casefold() if match else None


def screens(path):
    """The screens of screens.txt, each a list of (context, source) keys."""
    found, screen = [], []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line.startswith("#"):
                continue
            if not line:
                if screen:
                    found.append(screen)
                screen = []
                continue
            context, _, sources = line.partition(": ")
            screen += [(context, source) for source in sources.split(" | ")]
    if screen:
        found.append(screen)
    return found


def screen_problems(layout, expected):
    problems = [f"screens.txt: {key[0]}: no such text with an accelerator: {key[1]!r}"
                for screen in layout for key in screen if key not in expected or not accelerator_key(key[1])]
    shown = {key for screen in layout for key in screen}
    problems += [f"screens.txt: {key[0]}: on no screen: {key[1]!r}"
                 for key in expected if accelerator_key(key[1]) and key not in shown]
    return problems


def clashes(layout, catalogue):
    """Pairs of controls on one screen whose translations share an accelerator letter that their
    sources do not share."""
    def letter(key):
        translation = catalogue.get(key)
        return accelerator_key(translation.text or "") if translation is not None else None

    found = []
    for number, screen in enumerate(layout, 1):
        for first, key in enumerate(screen):
            for other in screen[first + 1:]:
                if (letter(key) and letter(key) == letter(other)
                        and accelerator_key(key[1]) != accelerator_key(other[1])):
                    found.append(f"screen {number}: {letter(key)!r} on {key[0]} {key[1]!r} and {other[0]} {other[1]!r}")
    return found


def problems_of(source, translation):
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return ["unfinished"]
    text = translation.text or ""
    if not text.strip():
        return ["empty"]
    problems = []
    if markup(source) != markup(text):
        problems.append("markup differs")
    if source.count("\n") != text.count("\n"):
        problems.append("line breaks differ")
    if accelerators(source) != accelerators(text):
        problems.append("accelerator differs")
    return problems


def main():
    folder, prefix, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as scratch:
        expected_path = os.path.join(scratch, "expected.ts")
        subprocess.run(["lupdate", "-silent", "-locations", "none", *sources, "-ts", expected_path], check=True)
        expected = messages(expected_path)
    failures = []
    if not expected:
        failures.append("lupdate found no messages in the sources")
    layout = screens(os.path.join(folder, "screens.txt"))
    failures += screen_problems(layout, expected)
    for code in CODES:
        path = os.path.join(folder, f"{prefix}_{code}.ts")
        if not os.path.exists(path):
            failures.append(f"{code}: no catalogue")
            continue
        catalogue = messages(path)
        if code in EMPTY:
            if catalogue:
                failures.append(f"{code}: must hold no messages")
            continue
        for key in expected:
            if key not in catalogue:
                failures.append(f"{code}: {key[0]}: missing {key[1]!r}")
                continue
            for problem in problems_of(key[1], catalogue[key]):
                failures.append(f"{code}: {key[0]}: {problem}: {key[1]!r}")
        for key in catalogue.keys() - expected.keys():
            failures.append(f"{code}: {key[0]}: no longer in the sources: {key[1]!r}")
        failures += [f"{code}: accelerators clash: {clash}" for clash in clashes(layout, catalogue)]
    for failure in failures:
        print(failure)
    print(f"{len(expected)} messages, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
