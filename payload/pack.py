#!/usr/bin/env python3
"""Packs the payload components into 7z archives and writes the resource scripts that embed them.

Each component's files are gathered under a staging folder from the manifest, then packed by
pack_folder. The unpacker writes each file as it decodes it, so the memory it needs is that of the
archives' dictionary, whatever the files' size.
"""
import argparse
import os
import shutil
import subprocess
import sys

KINDS = ("product", "program", "service", "driver-installer", "ours", "written")
STAND_IN_PROGRAMS = {
    "program": "standin_program.exe",
    "service": "standin_service.exe",
    "driver-installer": "standin_driver_installer.exe",
}
# Order of the resources; the uninstaller carries every one but UNINSTALL.
COMPONENTS = ("DOCS", "DIAGNOSTICS", "DEFAULT", "CONSOLE", "AGENT", "SNAPSHOT", "MOUNT", "QUILLMARK",
              "GLASSWICK", "AMBERMOOR", "QUORLVSS", "UNINSTALL")
# LZMA2 with a dictionary of 8 MB, solid blocks of at most 16 MB, and no file times or attributes.
# The staged files are plain copies, so their attributes would only be the archive bit that every
# new file gets anyway, and the unpacker would set it once more by name for each file.
PACKING = ["-t7z", "-mx=5", "-m0=LZMA2", "-md=8m", "-ms=16m", "-mtm=off", "-mtc=off", "-mta=off", "-mtr=off"]


def fail(message):
    sys.exit(f"payload: {message}")


def read_manifest(path):
    codes, entries = {}, []
    with open(path, encoding="utf-8") as manifest:
        for number, raw in enumerate(manifest, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "@codes":
                codes[words[1]] = words[2:]
                continue
            kind_at = next((i for i in range(2, len(words)) if words[i] in KINDS), None)
            if kind_at is None:
                fail(f"{path}:{number}: no kind")
            component, relative = words[0], " ".join(words[1:kind_at])
            kind, argument = words[kind_at], words[kind_at + 1:]
            for code_list, values in codes.items():
                marker = "{" + code_list + "}"
                if marker in relative:
                    entries += [(component, relative.replace(marker, v), kind, argument, v) for v in values]
                    break
            else:
                entries.append((component, relative, kind, argument, ""))
    return entries


def marker_text(component, relative):
    return f"Tarnwell payload stand-in: {component}\\{relative}\r\n"


def fill(text, code, version):
    return text.replace("{code}", code).replace("{version}", version)


def place(entry, destination, options):
    component, relative, kind, argument, code = entry
    relative_path = relative.replace("\\", os.sep)
    if kind == "written":
        with open(os.path.join(options.files, argument[0]), encoding="utf-8") as source:
            text = fill(source.read(), code, options.version)
        with open(destination, "w", encoding="utf-8", newline="\r\n") as out:
            out.write(text)
        return
    if kind == "ours":
        built = os.path.join(options.dist, argument[0])
        if not os.path.isfile(built):
            fail(f"{argument[0]} is not built")
        shutil.copyfile(built, destination)
        return
    if options.product:
        source = os.path.join(options.product, component, relative_path)
        if not os.path.isfile(source):
            fail(f"the product folder lacks {component}\\{relative}")
        shutil.copyfile(source, destination)
        return
    stand_in = options.stand_in_files.get(f"{component}\\{relative}")
    if stand_in:
        shutil.copyfile(stand_in, destination)
    elif kind in STAND_IN_PROGRAMS:
        shutil.copyfile(os.path.join(options.standins, STAND_IN_PROGRAMS[kind]), destination)
    else:
        with open(destination, "w", encoding="utf-8", newline="") as out:
            out.write(marker_text(component, relative))


def pack(component, entries, options):
    stage = os.path.join(options.out, "stage", component)
    shutil.rmtree(stage, ignore_errors=True)
    os.makedirs(stage)
    for entry in entries:
        destination = os.path.join(stage, entry[1].replace("\\", os.sep))
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        place(entry, destination, options)
    archive = os.path.join(options.out, component + ".7z")
    if os.path.exists(archive):
        os.remove(archive)
    if not entries:
        fail(f"the manifest lists no file of {component}")
    pack_folder(options.packer, archive, stage)


def pack_folder(packer, archive, folder):
    """Packs the folder's tree into a new 7z archive as the payload's components are packed."""
    subprocess.run([packer, "a", "-bd", "-bso0", *PACKING, archive, "."], cwd=folder, check=True)


def resource_line(name, path):
    escaped = path.replace("\\", "/")
    # windres runs a quoted name into the following entry unless a statement separates them.
    return f'LANGUAGE 0,0\n"""{name}""" WSC "{escaped}"\n'


def write_script(path, components, out, unpacker):
    with open(path, "w", encoding="utf-8") as script:
        for component in components:
            script.write(resource_line(component, os.path.join(out, component + ".7z")))
        script.write(resource_line("WSC", unpacker))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--files", required=True, help="our own written files")
    parser.add_argument("--standins", required=True, help="folder of the stand-in programs")
    parser.add_argument("--dist", required=True, help="folder of our built deliverables")
    parser.add_argument("--product", default="", help="folder of the product's own files, one subfolder a component")
    parser.add_argument("--stand-in", action="append", default=[], metavar="COMPONENT\\PATH=FILE",
                        help="a working stand-in of a product file, used when no product folder is given")
    parser.add_argument("--unpacker", required=True)
    parser.add_argument("--packer", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--pack", nargs="+", default=[], choices=COMPONENTS, help="components to pack")
    parser.add_argument("--embed", nargs="+", default=[], choices=COMPONENTS, help="components of the script")
    parser.add_argument("--script", required=True, help="the resource script to write")
    options = parser.parse_args()
    if options.product and not os.path.isdir(options.product):
        fail(f"the product folder {options.product} does not exist")

    options.stand_in_files = dict(item.split("=", 1) for item in options.stand_in)
    entries = read_manifest(options.manifest)
    for component in options.pack:
        pack(component, [e for e in entries if e[0] == component], options)
    write_script(options.script, options.embed, options.out, options.unpacker)


if __name__ == "__main__":
    main()
