#!/usr/bin/env python3
"""Checks a wizard's translation catalogues against its sources.

check_catalogues.py CATALOGUE_FOLDER PREFIX SOURCE_FOLDER...

Every message that lupdate finds in the sources must be in every catalogue, finished, with its
markup, entities, placeholders, line breaks and its one accelerator intact. The ru_RU and uk_UK
catalogues hold no messages."""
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
    for failure in failures:
        print(failure)
    print(f"{len(expected)} messages, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
