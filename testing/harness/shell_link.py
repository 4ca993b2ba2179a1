"""Reads a shell link (.lnk) by its format, so that two links can be compared without the times that
the clock wrote into them: the header's creation, access and write times of the target, and the DOS
date-times of each file-entry item on the target's path (its modification time, and the creation and
access times in its extension block). Every other byte is kept, so links that differ in their
target, arguments, working folder or icon still differ."""
import struct

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")
# The header's three FILETIMEs, as (offset, length).
HEADER_TIMES = [(28, 8), (36, 8), (44, 8)]
HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x01, 0x02, 0x80
# The string data that follows the link info, in the order of their flags.
STRINGS = [(0x04, "name"), (0x08, "relative path"), (0x10, "working folder"), (0x20, "arguments"),
           (0x40, "icon location")]
# A shell item's class type, masked, for an item that names a file or folder by its name.
FILE_ENTRY, CLASS_MASK, UNICODE_NAME = 0x30, 0x70, 0x04
# Within a file-entry item: its modification date-time, and where its name starts.
MODIFIED, NAME = (8, 4), 14
# An extension block's header (size, version, signature), and the place of its creation and access
# date-times.
EXTENSION_HEADER, EXTENSION_TIMES = 8, (8, 8)
# The signatures of the extension block that holds those times: Windows signs it, Wine's shell
# writes the same block with its version and signature left zero.
FILE_ENTRY_EXTENSIONS = (0xBEEF0004, 0)


class View:
    """Bounds-checked reading of little-endian fields; a read past the end is a ValueError."""

    def __init__(self, data, what="link"):
        self.data, self.what = data, what

    def bytes(self, offset, length):
        if offset < 0 or length < 0 or offset + length > len(self.data):
            raise ValueError(f"the {self.what} ends at {len(self.data)}, before {offset} + {length}")
        return self.data[offset:offset + length]

    def u16(self, offset):
        return struct.unpack("<H", self.bytes(offset, 2))[0]

    def u32(self, offset):
        return struct.unpack("<I", self.bytes(offset, 4))[0]


def blanked(data, *spans):
    data = bytearray(data)
    for offset, length in spans:
        data[offset:offset + length] = bytes(length)
    return bytes(data)


def file_entry(item):
    """A file-entry item (its size field included) with its date-times blanked."""
    view = View(item, "file-entry item")
    wide = item[2] & UNICODE_NAME
    end = NAME
    while view.bytes(end, 2 if wide else 1) != bytes(2 if wide else 1):
        end += 2 if wide else 1
    end += 2 if wide else 1
    # The extension blocks start at an even offset.
    end += end % 2
    spans = [MODIFIED]
    while end < len(item):
        size = view.u16(end)
        if size < EXTENSION_HEADER:
            raise ValueError(f"an extension block of {size} bytes at {end} of a file-entry item")
        view.bytes(end, size)
        if view.u32(end + 4) in FILE_ENTRY_EXTENSIONS:
            if size < sum(EXTENSION_TIMES):
                raise ValueError(f"an extension block of {size} bytes at {end} is too short for its times")
            spans.append((end + EXTENSION_TIMES[0], EXTENSION_TIMES[1]))
        end += size
    return blanked(item, *spans)


def without_times(content):
    """The link's parts in order, as (part, value) pairs, with the times blanked. Raises ValueError
    when the bytes do not hold a whole link, and nothing more."""
    view = View(content)
    if view.u32(0) != HEADER_SIZE or view.bytes(4, 16) != LINK_CLSID:
        raise ValueError("no shell link header")
    flags = view.u32(20)
    parts = [("header", blanked(view.bytes(0, HEADER_SIZE), *HEADER_TIMES))]
    at = HEADER_SIZE
    if flags & HAS_ID_LIST:
        end = at + 2 + view.u16(at)
        at += 2
        while (size := view.u16(at)) != 0:
            item = view.bytes(at, size)
            if size < 3:
                raise ValueError(f"a shell item of {size} bytes at {at}")
            is_file = item[2] & CLASS_MASK == FILE_ENTRY
            parts.append(("file item" if is_file else "item", file_entry(item) if is_file else item))
            at += size
        at += 2
        if at != end:
            raise ValueError(f"the ID list ends at {at}, not at {end} as its size says")
    if flags & HAS_LINK_INFO:
        parts.append(("link info", view.bytes(at, view.u32(at))))
        at += view.u32(at)
    for flag, name in STRINGS:
        if flags & flag:
            length = view.u16(at) * (2 if flags & IS_UNICODE else 1)
            text = view.bytes(at + 2, length)
            parts.append((name, text.decode("utf-16-le" if flags & IS_UNICODE else "latin-1")))
            at += 2 + length
    while (size := view.u32(at)) >= 4:
        parts.append(("extra data", view.bytes(at, size)))
        at += size
    at += 4
    if at != len(content):
        raise ValueError(f"{len(content) - at} bytes after the link's end at {at}")
    return parts
