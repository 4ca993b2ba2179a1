"""Runs the shipped zridxgen under Wine on FAT images made by mkfs.fat, with a fake of the volume
calls that Wine lacks loaded into it and a stand-in mount library beside it.

usage: zridxgen_test.py ZRIDXGEN_EXE TEST_BUILD_FOLDER
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import unittest
import uuid

from harness.limits import scaled
from harness.paths import WINE, windows_path

EXE, HERE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
WORK = os.path.join(HERE, "zridxgen-work")
DRIVE = "q:"
VOLUME_PATH = "\\\\?\\Volume{5a0e1d2c-4b3a-4f69-8e7d-0123456789ab}"

VDIFF_GUID = uuid.UUID("0a1b2c3d-4e5f-4071-8293-a4b5c6d7e8f9")
VDIFF_FILE_GUID = uuid.UUID("f9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a")
NEXT_GUID = uuid.UUID("12345678-9abc-4def-8123-456789abcdef")
MOUNT_VDIFF_GUID = uuid.UUID("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee")
MOUNT_FILE_GUID = uuid.UUID("bbbbbbbb-cccc-4ddd-8eee-ffffffffffff")
MOUNT_NEXT_GUID = uuid.UUID("cccccccc-dddd-4eee-8fff-000000000000")


def braced(guid):
    return "{" + str(guid).upper() + "}"


def image_header(generation=7, size=128, magic=b"KQFI"):
    header = bytearray(128)
    header[0:4] = magic
    struct.pack_into("<I", header, 4, size)
    header[40:56] = VDIFF_FILE_GUID.bytes_le
    header[72:88] = VDIFF_GUID.bytes_le
    struct.pack_into("<I", header, 92, generation)
    return bytes(header)


def make_fat(path, bits, sectors_per_cluster, kilobytes):
    """Makes a FAT image and returns the layout that mkfs.fat reports for it."""
    if os.path.exists(path):
        os.remove(path)
    report = subprocess.run(["mkfs.fat", "-v", "-C", "-F", str(bits), "-S", "512", "-s", str(sectors_per_cluster),
                             path, str(kilobytes)], check=True, capture_output=True, text=True).stdout

    def number(pattern):
        found = re.search(pattern, report)
        return int(found.group(1)) if found else 0
    layout = {
        "sector": number(r"logical sector size is (\d+)"),
        "sectors": number(r"with (\d+) sectors"),
        "fats": number(r"has (\d+) \d+-bit FATs"),
        "per_cluster": number(r"and (\d+) sectors? per cluster"),
        "fat_sectors": number(r"FAT size is (\d+) sectors"),
        "reserved": number(r"There (?:is|are) (\d+) reserved sectors?"),
        "root_sectors": number(r"Root directory contains \d+ slots and uses (\d+) sectors"),
    }
    layout["system"] = layout["reserved"] + layout["fats"] * layout["fat_sectors"] + layout["root_sectors"]
    layout["clusters"] = (layout["sectors"] - layout["system"]) // layout["per_cluster"]
    assert layout["sector"] == 512 and layout["per_cluster"] == sectors_per_cluster, report
    return layout


class Zridxgen(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.image = os.path.join(WORK, "last.kqi")
        with open(cls.image, "wb") as f:
            f.write(image_header())
        cls.link = os.path.join(os.environ["WINEPREFIX"], "dosdevices", DRIVE)
        if os.path.lexists(cls.link):
            os.remove(cls.link)
        cls.root = os.path.join(WORK, "root")
        os.makedirs(cls.root)
        os.symlink(cls.root, cls.link)
        cls.layouts = {bits: make_fat(os.path.join(WORK, "fat%d.img" % bits), bits, spc, size)
                       for bits, spc, size in ((12, 4, 2048), (16, 1, 20000), (32, 1, 70000))}
        cls.blank = os.path.join(WORK, "blank.img")
        with open(cls.blank, "wb") as f:
            f.truncate(1 << 20)

    @classmethod
    def tearDownClass(cls):
        os.remove(cls.link)
        shutil.rmtree(WORK, ignore_errors=True)

    def setUp(self):
        for name in os.listdir(self.root):
            os.remove(os.path.join(self.root, name))
        self.log = os.path.join(WORK, "mount.log")
        if os.path.exists(self.log):
            os.remove(self.log)

    def volume_settings(self, bits=16):
        layout = self.layouts[bits]
        return {"FAKE_IMAGE": windows_path(os.path.join(WORK, "fat%d.img" % bits)), "FAKE_FS": "FAT%d" % bits,
                "FAKE_BYTES_PER_SECTOR": "512", "FAKE_SECTORS_PER_CLUSTER": str(layout["per_cluster"]),
                "FAKE_CLUSTERS": str(layout["clusters"]), "FAKE_VOLUME_SECTORS": str(layout["sectors"])}

    def ntfs_settings(self, clusters=200, per_cluster=8):
        return {"FAKE_IMAGE": windows_path(self.blank), "FAKE_FS": "NTFS", "FAKE_BYTES_PER_SECTOR": "512",
                "FAKE_SECTORS_PER_CLUSTER": str(per_cluster), "FAKE_CLUSTERS": str(clusters),
                "FAKE_VOLUME_SECTORS": "2048"}

    def run_zridxgen(self, args, settings=None, mount="current", device="\\\\.\\Q:"):
        env = dict(os.environ)
        env.update({"FAKE_DEVICE": device, "ZRMOUNT_STAND_IN_LOG": windows_path(self.log),
                    "ZRMOUNT_IMAGE_FILE": "C:\\Images\\chain-3.kqi", "ZRMOUNT_VDIFF_GUID": str(MOUNT_VDIFF_GUID),
                    "ZRMOUNT_VDIFF_FILE_GUID": str(MOUNT_FILE_GUID), "ZRMOUNT_GENERATION": "41",
                    "ZRMOUNT_NEXT_GUID": str(MOUNT_NEXT_GUID)})
        env.update(settings if settings is not None else self.volume_settings())
        command = " ".join(['"%s"' % windows_path(EXE)] + ['"%s"' % a if " " in a else a for a in args])
        # Into a file, not a pipe: the Wine server that a run may start keeps a pipe open after it.
        output = os.path.join(WORK, "output.txt")
        with open(output, "wb") as out:
            done = subprocess.run([WINE, os.path.join(HERE, "launch_with_fake.exe"),
                                   windows_path(os.path.join(HERE, "zridxgen_fake.dll")),
                                   windows_path(os.path.join(HERE, "mount-" + mount)), command],
                                  env=env, stdout=out, stderr=subprocess.DEVNULL, timeout=scaled(120))
        with open(output, "rb") as out:
            return done.returncode, out.read().decode("latin-1").replace("\r\n", "\n")

    def mount_calls(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="latin-1") as f:
            return f.read().split("\n")[:-1]

    def index(self):
        with open(os.path.join(self.root, "VSM000.IDX"), "rb") as f:
            return f.read()

    def expect_index(self, data, size, info, vdiff=VDIFF_GUID, next_guid=NEXT_GUID, generation=8):
        self.assertEqual(len(data), size)
        self.assertEqual(struct.unpack_from("<II", data, 0), (0xFACEBEEF, 2))
        self.assertEqual(struct.unpack_from("<IIIIBBBB", data, 8), info)
        self.assertEqual(struct.unpack_from("<II", data, 28), (0xFFFFFFFF, 0xFFFFFFFF))
        self.assertEqual(data[36:52], vdiff.bytes_le)
        self.assertEqual(data[52:68], next_guid.bytes_le)
        self.assertEqual(struct.unpack_from("<I", data, 68)[0], generation)
        self.assertEqual(data[72:], bytes(size - 72))

    def fat_info(self, bits):
        layout = self.layouts[bits]
        cluster = layout["per_cluster"] * 512
        system = layout["system"] * 512
        return (cluster, system, -(-system // cluster), layout["clusters"], 0, 1, int(bits == 32), 0), cluster

    def test_fat_volumes_from_the_image_header(self):
        for bits in (12, 16, 32):
            with self.subTest(bits=bits):
                self.setUp()
                code, out = self.run_zridxgen(["Q:", windows_path(self.image), braced(NEXT_GUID)],
                                              self.volume_settings(bits))
                self.assertEqual((code, out), (0, ""))
                info, cluster = self.fat_info(bits)
                self.expect_index(self.index(), max(cluster, 1024), info)
                self.assertEqual(self.mount_calls(), [])

    def test_ntfs_volume_with_4096_byte_clusters(self):
        code, out = self.run_zridxgen(["Q:\\", windows_path(self.image), braced(NEXT_GUID)], self.ntfs_settings())
        self.assertEqual((code, out), (0, ""))
        self.expect_index(self.index(), 4096, (4096, 0, 0, 200, 1, 0, 0, 0))

    def test_values_from_the_mount_library_printed_with_v(self):
        code, out = self.run_zridxgen(["-V", "Q:"])
        self.assertEqual(code, 0, out)
        info, _ = self.fat_info(16)
        self.expect_index(self.index(), 1024, info, vdiff=MOUNT_VDIFF_GUID, next_guid=MOUNT_NEXT_GUID,
                          generation=42)
        self.assertEqual(self.mount_calls(), ["ZRGetVolumeNumber Q:", "ZRGetImageFileInfo 7", "ZRGetVolumeNumber Q:",
                                              "ZRQueryFileGuidForNewIncremental 7"])
        self.assertEqual(out, (
            "C:\\Images\\chain-3.kqi header values:\n"
            "\tVDIFF GUID: %s\n\tVDIFF file GUID: %s\n\tNext VDIFF generation count: 41\n"
            "Next file GUID for Q: from the mounter: %s\n"
            "Filesystem info on Q:\n"
            "\tBytesPerAllocationUnit=0x%08x\n\tSystemAreaSize=0x%08x\n\tNumberOfSystemBlocks=0x%08x\n"
            "\tFsAllocationUnits=0x%08x\n\tIsNtfs=FALSE\n\tIsFat=TRUE\n\tIsFat32=FALSE\n"
            "Creating the index file on Q:...done.\n") % (
                braced(MOUNT_VDIFF_GUID), braced(MOUNT_FILE_GUID), braced(MOUNT_NEXT_GUID), info[0], info[1],
                info[2], info[3]))

    def test_a_volume_path_names_its_own_device(self):
        folder = os.path.join(WORK, "by-volume-path")
        os.makedirs(folder, exist_ok=True)
        settings = self.volume_settings(32)
        settings.update({"FAKE_VOLUME_PATH": VOLUME_PATH, "FAKE_VOLUME_FOLDER": windows_path(folder)})
        code, out = self.run_zridxgen([VOLUME_PATH + "\\", windows_path(self.image)], settings,
                                      device=VOLUME_PATH + "\\")
        self.assertEqual((code, out), (0, ""))
        with open(os.path.join(folder, "VSM000.IDX"), "rb") as f:
            info, _ = self.fat_info(32)
            self.expect_index(f.read(), 1024, info, next_guid=MOUNT_NEXT_GUID)
        self.assertEqual(self.mount_calls(), ["ZRGetVolumeNumber " + VOLUME_PATH + "\\",
                                              "ZRQueryFileGuidForNewIncremental 7"])

    def test_refusals_and_failures_give_their_message_and_exit_code(self):
        bad = {}
        for name, content in (("magic", image_header(magic=b"KQFX")), ("size100", image_header(size=100)),
                              ("size4224", image_header(size=4224)), ("size200", image_header(size=200)),
                              ("short", image_header()[:64])):
            bad[name] = os.path.join(WORK, name + ".kqi")
            with open(bad[name], "wb") as f:
                f.write(content)
        usage = ("Usage: zridxgen [-v] MountedImageVolumeName [LastImageFileInMountedSet [NextGuid]]\n"
                 "The -v parameter forces the output to be printed, otherwise, the app runs silently if successful\n"
                 "LastImageFileInMountedSet can only be omitted for ZRMOUNT package build 3.0.0.13 or later\n")
        image, guid = windows_path(self.image), braced(NEXT_GUID)
        missing = windows_path(os.path.join(WORK, "missing.kqi"))
        fat16 = self.volume_settings(16)
        cases = [
            ([], None, "current", -1, re.escape(usage)),
            (["-v"], None, "current", -1, re.escape(usage)),
            (["Q:"], None, "old", -1,
             re.escape("Image file name not provided, this requires ZRMOUNT package 3.0.0.13 or later\n")),
            (["Q:", missing], None, "current", -2, re.escape("Error opening %s (-2 " % missing) + r".+\)\n"),
            (["Q:", windows_path(bad["short"])], None, "current", -2,
             re.escape("Error reading %s (-1392 Invalid data format.)\n" % windows_path(bad["short"]))),
            (["Q:", image, "{not-a-guid}"], None, "current", -31, ""),
            (["Q:", image, "12345678-9abc-4def-8123-456789abcdef"], None, "current", -31, ""),
            (["Q:"], None, "current", -2, r"Error getting the virtual volume number for Q: \(-5 .+\)\n",
             {"ZRMOUNT_FAIL_VOLUME_NUMBER": "5"}),
            (["Q:"], None, "current", -2, r"Error getting the image file info for Q: \(-2 .+\)\n",
             {"ZRMOUNT_FAIL_IMAGE_INFO": "2"}),
            (["Q:", image], None, "current", -2, r"Error getting the next file GUID for Q: \(-87 .+\)\n",
             {"ZRMOUNT_FAIL_NEXT_GUID": "87"}),
            (["Q:", image, guid], dict(fat16, FAKE_FAIL="open"), "current", -2,
             r"Error opening volume \\\\\.\\Q: \(-2 .+\)\n"),
            (["Q:", image, guid], dict(fat16, FAKE_FAIL="geometry"), "current", -2,
             r"Error getting volume sizes on \\\\\.\\Q: \(-50 .+\)\n"),
            (["Q:", image, guid], dict(fat16, FAKE_FAIL="ntquery"), "current", -2,
             r"Error getting volume sizes on \\\\\.\\Q: \(-31 .+\)\n"),
            (["Q:", image, guid], dict(fat16, FAKE_FAIL="attributes"), "current", -2,
             r"Error getting volume sizes on \\\\\.\\Q: \(-23 .+\)\n"),
            (["Q:", image, guid], dict(fat16, FAKE_FAIL="size"), "current", -1,
             re.escape("Unrecognized file system on \\\\.\\Q:\n")),
            (["Q:", image, guid], dict(fat16, FAKE_BYTES_PER_SECTOR="0"), "current", -1,
             re.escape("Unrecognized file system on \\\\.\\Q:\n")),
            (["Q:", image, guid], dict(fat16, FAKE_SECTORS_PER_CLUSTER="0"), "current", -1,
             re.escape("Unrecognized file system on \\\\.\\Q:\n")),
            (["Q:", image, guid], dict(self.ntfs_settings(), FAKE_FS="exFAT"), "current", -1,
             re.escape('Unsupported file system "exFAT" on \\\\.\\Q:\n')),
            (["Q:", image, guid], self.ntfs_settings(clusters=1 << 32, per_cluster=1), "current", -1,
             re.escape("Volume is >4G clusters on \\\\.\\Q:, not supported\n")),
        ]
        # Two FATs of 2^23 sectors each put the first cluster 8 GiB into the volume.
        huge = os.path.join(WORK, "huge-fats.img")
        with open(os.path.join(WORK, "fat32.img"), "rb") as f, open(huge, "wb") as out:
            boot = bytearray(f.read(512))
            struct.pack_into("<I", boot, 0x24, 1 << 23)
            out.write(boot + bytes(3584))
        cases.append((["Q:", image, guid], dict(self.volume_settings(32), FAKE_IMAGE=windows_path(huge)), "current", -1,
                      re.escape("System area is >4GB on \\\\.\\Q:, not supported\n")))
        for name in ("magic", "size100", "size4224", "size200"):
            cases.append((["Q:", windows_path(bad[name])], None, "current", -1,
                          re.escape("%s: not an KQF/KQI image file\n" % windows_path(bad[name]))))
        for case in cases:
            args, settings, mount, expected, pattern = case[:5]
            extra = case[5] if len(case) > 5 else {}
            with self.subTest(args=args, settings=settings, extra=extra):
                self.setUp()
                os.environ.update(extra)
                try:
                    code, out = self.run_zridxgen(args, settings, mount)
                finally:
                    for key in extra:
                        del os.environ[key]
                self.assertEqual(code, expected & 0xFF, out)
                self.assertRegex(out, "^" + pattern + "$")
                self.assertFalse(os.path.exists(os.path.join(self.root, "VSM000.IDX")))

    def test_a_failed_write_leaves_no_index_file(self):
        with open(os.path.join(self.root, "VSM000.IDX"), "wb") as f:
            f.write(b"an older index")
        code, out = self.run_zridxgen(["Q:", windows_path(self.image), braced(NEXT_GUID)],
                                      dict(self.volume_settings(12), FAKE_FAIL="write"))
        self.assertEqual(code, -2 & 0xFF)
        self.assertRegex(out, r"^Error writing the index file \(-31 .+\)\n$")
        self.assertEqual(os.listdir(self.root), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
