"""The libraries that a Windows program or library imports at load time, as its import table names them."""
import re
import subprocess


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
