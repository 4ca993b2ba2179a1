"""The comparison of shell links without their times, on links built here as the product's shortcut
script makes them under Wine: a header, the ID list of the target's path (My Computer, the drive, a
file-entry item for each folder and the file), the link info, the strings and no extra data. The
times are chosen both where the bytes of a DOS date-time are printable characters and where they are
not, and the extension blocks of the file-entry items both as Wine writes them and as Windows signs
them."""
import datetime
import struct
import unittest

from harness.shell_link import without_times

MY_COMPUTER = bytes.fromhex("e04fd020ea3a6910a2d808002b30309d")
# 2027-01-02 gives the date bytes '"^'; a minute of 1, 2 or 3 modulo 8 between 04:00 and 15:59 makes
# the time's bytes printable too.
PRINTABLE = datetime.datetime(2027, 1, 2, 10, 33, 20)
OTHER_PRINTABLE = datetime.datetime(2027, 1, 2, 10, 25, 44)
UNPRINTABLE = datetime.datetime(2027, 6, 15, 10, 30, 0)
TARGET = "C:\\Custom Place\\Tarnwell.exe"
BASE = {"target": TARGET, "working": "C:\\Custom Place", "icon": TARGET, "index": 0, "arguments": None,
        "folders": PRINTABLE, "header": PRINTABLE, "signature": 0}


def dos(when):
    return ((when.year - 1980) << 9 | when.month << 5 | when.day,
            when.hour << 11 | when.minute << 5 | when.second // 2)


def filetime(when):
    return int((when - datetime.datetime(1601, 1, 1)).total_seconds()) * 10 ** 7


def item(data):
    return struct.pack("<H", 2 + len(data)) + data


def file_entry(name, folder, when, signature):
    """A folder's or file's item, its modification, creation and access at `when` (two seconds apart)."""
    times = [dos(when + datetime.timedelta(seconds=2 * n)) for n in range(3)]
    head = struct.pack("<BBIHHH", 0x31 if folder else 0x32, 0, 0, *times[0],
                       0x10 if folder else 0) + name.encode("ascii") + b"\0"
    head += b"\0" * (len(head) % 2)
    wide = name.encode("utf-16-le") + b"\0\0"
    version = 3 if signature else 0
    extension = struct.pack("<HHIHHHHI", 20 + len(wide) + 2, version, signature, *times[1], *times[2], 0) + wide
    return item(head + extension + struct.pack("<H", 2 + len(head)))


def link_info(path):
    volume = struct.pack("<IIII", 17, 3, 0x1043, 16) + b"\0"
    local = path.encode("ascii") + b"\0"
    header = 28
    return struct.pack("<IIIIIII", header + len(volume) + len(local) + 1, header, 1, header,
                       header + len(volume), 0, header + len(volume) + len(local)) + volume + local + b"\0"


def string(text):
    return struct.pack("<H", len(text) + 1) + text.encode("utf-16-le") + b"\0\0"


def link(target, working, icon, index, arguments, folders, header, signature):
    parts = target.split("\\")
    items = item(b"\x1f\x00" + MY_COMPUTER) + item(b"\x23" + parts[0].encode("ascii") + b"\\" + b"\0" * 19)
    for number, name in enumerate(parts[1:], 1):
        items += file_entry(name, number < len(parts) - 1, folders, signature)
    flags = 0x01 | 0x02 | 0x10 | 0x40 | 0x80 | (0x20 if arguments is not None else 0)
    times = [filetime(header + datetime.timedelta(seconds=n)) for n in range(3)]
    head = struct.pack("<I16sII3QIiIH2xII", 0x4C, bytes.fromhex("0114020000000000c000000000000046"), flags, 0,
                       *times, 0, index, 1, 0, 0, 0)
    strings = string(working) + (string(arguments) if arguments is not None else b"") + string(icon)
    return head + struct.pack("<H", len(items) + 2) + items + b"\0\0" + link_info(target) + strings + b"\0" * 4


class ShellLinks(unittest.TestCase):
    def test_links_compare_equal_when_only_their_times_differ(self):
        for name, change in [("other printable times", {"folders": OTHER_PRINTABLE, "header": OTHER_PRINTABLE}),
                             ("unprintable times", {"folders": UNPRINTABLE, "header": UNPRINTABLE}),
                             ("the folders' times only", {"folders": OTHER_PRINTABLE}),
                             ("the header's times only", {"header": UNPRINTABLE})]:
            for signature in (0, 0xBEEF0004):
                with self.subTest(name, signature=hex(signature)):
                    first = dict(BASE, signature=signature)
                    self.assertEqual(without_times(link(**first)), without_times(link(**dict(first, **change))))

    def test_links_differ_when_what_they_start_differs(self):
        for name, change in [("target", {"target": "C:\\Custom Place\\Glasswick.exe"}),
                             ("target's folder", {"target": "C:\\Custom Plaice\\Tarnwell.exe"}),
                             ("arguments", {"arguments": "/tray"}),
                             ("working folder", {"working": "C:\\Custom Place\\Logs"}),
                             ("icon", {"icon": "C:\\Custom Place\\Shield.ico"}),
                             ("icon index", {"index": 1})]:
            with self.subTest(name):
                self.assertNotEqual(without_times(link(**BASE)), without_times(link(**dict(BASE, **change))))

    def test_a_link_cut_short_or_followed_by_more_is_not_read(self):
        whole = link(**BASE)
        for name, content in [("cut in its ID list", whole[:120]), ("cut in its strings", whole[:-10]),
                              ("followed by more", whole + b"\0")]:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    without_times(content)


if __name__ == "__main__":
    unittest.main(verbosity=2)
