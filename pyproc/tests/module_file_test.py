#!/usr/bin/env python3
"""The shipped orvwinproc.pyd as the interpreter's loader sees it: a 32-bit DLL that exports its
init function alone and needs nothing beyond python27.dll and Windows' own DLLs."""
import struct
import sys
import unittest

SYSTEM_DLLS = {'kernel32.dll', 'advapi32.dll', 'dbghelp.dll', 'msvcrt.dll', 'user32.dll'}
MACHINE_I386 = 0x14C
FILE_DLL = 0x2000
PE32 = 0x10B


class PortableExecutable:
    def __init__(self, path):
        with open(path, 'rb') as f:
            self.data = f.read()
        pe = struct.unpack_from('<I', self.data, 0x3C)[0]
        assert self.data[pe:pe + 4] == b'PE\0\0'
        self.machine, sections, _, _, _, optional_size, self.characteristics = struct.unpack_from(
            '<HHIIIHH', self.data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from('<H', self.data, optional)[0]
        self.os_version = struct.unpack_from('<HH', self.data, optional + 40)
        self.subsystem_version = struct.unpack_from('<HH', self.data, optional + 48)
        self.directories = [struct.unpack_from('<II', self.data, optional + 96 + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = [struct.unpack_from('<IIII', self.data, table + 40 * i + 8) for i in range(sections)]

    def offset(self, rva):
        for size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise ValueError('rva %#x is in no section' % rva)

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b'\0', start)].decode('ascii')

    def exports(self):
        rva, size = self.directories[0]
        if not size:
            return 0, []
        functions, names, _, name_table = struct.unpack_from('<IIII', self.data, self.offset(rva) + 20)
        return functions, [self.text(struct.unpack_from('<I', self.data, self.offset(name_table) + 4 * i)[0])
                           for i in range(names)]

    def imported_dlls(self):
        rva, _ = self.directories[1]
        dlls, at = [], self.offset(rva)
        while True:
            descriptor = struct.unpack_from('<IIIII', self.data, at)
            if not any(descriptor):
                return dlls
            dlls.append(self.text(descriptor[3]).lower())
            at += 20


class ModuleFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.module = PortableExecutable(sys.argv[1])

    def test_is_a_32_bit_dll_for_windows_2000(self):
        self.assertEqual(MACHINE_I386, self.module.machine)
        self.assertEqual(PE32, self.module.magic)
        self.assertTrue(self.module.characteristics & FILE_DLL)
        self.assertLessEqual(self.module.subsystem_version, (5, 0))
        self.assertLessEqual(self.module.os_version, (5, 0))

    def test_exports_only_its_init_function(self):
        self.assertEqual((1, ['initorvwinproc']), self.module.exports())

    def test_imports_python27_and_system_dlls_only(self):
        dlls = self.module.imported_dlls()
        self.assertIn('python27.dll', dlls)
        self.assertEqual(set(), set(dlls) - SYSTEM_DLLS - {'python27.dll'})


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
