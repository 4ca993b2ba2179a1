# The shipped orvwinproc.pyd in the Windows Python 2.7: listing, dumping and the errors Python sees.
# Usage: python.exe orvwinproc_test.py DIST_FOLDER HELPERS_FOLDER
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

DIST, HELPERS = sys.argv[1], sys.argv[2]
sys.path[0:0] = [DIST, HELPERS]
import orvwinproc  # noqa: E402
import orvwinproc_probe  # noqa: E402

MODULE_LIST_STREAM = 4
MISC_INFO_STREAM = 15
MISC_INFO_HAS_PROCESS_ID = 1


def read_minidump(path):
    """The process id and module names that a minidump records; fails unless the file is one."""
    with open(path, 'rb') as f:
        data = f.read()
    signature, _, streams, directory = struct.unpack_from('<4sIII', data)
    assert signature == 'MDMP', 'not a minidump: %r' % data[:8]
    pid, modules = None, []
    for i in range(streams):
        kind, _, rva = struct.unpack_from('<III', data, directory + 12 * i)
        if kind == MODULE_LIST_STREAM:
            count, = struct.unpack_from('<I', data, rva)
            for m in range(count):
                name_rva, = struct.unpack_from('<I', data, rva + 4 + 108 * m + 20)
                length, = struct.unpack_from('<I', data, name_rva)
                modules.append(data[name_rva + 4:name_rva + 4 + length].decode('utf-16-le'))
        elif kind == MISC_INFO_STREAM:
            flags, process_id = struct.unpack_from('<II', data, rva + 4)
            if flags & MISC_INFO_HAS_PROCESS_ID:
                pid = process_id
    return pid, modules


class Children(object):
    """Copies of the sleeper under chosen names, started by this test and ended by it."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []

    def start(self, name):
        path = os.path.join(self.folder, name)
        if not os.path.exists(path):
            shutil.copy(os.path.join(HELPERS, 'pyproc_sleeper.exe'), path)
        process = subprocess.Popen([path])
        self.processes.append(process)
        return process

    def end_all(self):
        for process in self.processes:
            process.kill()
            process.wait()


def listed(pid):
    matches = [p for p in orvwinproc.list_processes() if p.pid == pid]
    assert len(matches) == 1, 'pid %d listed %d times' % (pid, len(matches))
    return matches[0]


def readable(path):
    try:
        with open(path, 'rb'):
            return True
    except IOError:
        return False


class Fixture(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='orvwinproc')
        self.children = Children(self.folder)

    def tearDown(self):
        self.children.end_all()
        shutil.rmtree(self.folder)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def assertDumpOf(self, path, child, name):
        pid, modules = read_minidump(path)
        self.assertEqual(child.pid, pid)
        self.assertTrue([m for m in modules if m.lower().endswith('\\' + name.lower())],
                        '%s not among the modules %r' % (name, modules))

    def assertNoFiles(self, *paths):
        for p in paths:
            self.assertFalse(os.path.exists(p), p + ' exists')


class Listing(Fixture):
    def test_children_are_listed_with_their_ids_and_names_in_order(self):
        names = ['b.exe', 'a.exe', 'Z.exe', 'app.exe2', 'app.exe', 'a.exe']
        children = dict((self.children.start(n).pid, n) for n in names)
        processes = orvwinproc.list_processes()
        ours = [(p.image, p.pid) for p in processes if p.pid in children]
        self.assertEqual(sorted(ours), ours)
        self.assertEqual(sorted((n, pid) for pid, n in children.items()), ours)
        self.assertEqual(['Z.exe', 'a.exe', 'a.exe', 'app.exe', 'app.exe2', 'b.exe'], [i for i, _ in ours])
        for p in processes:
            if p.pid in children:
                self.assertEqual(os.getpid(), p.parent_pid)
                self.assertGreaterEqual(p.num_threads, 1)
        whole = [(p.image, p.pid) for p in processes]
        self.assertEqual(sorted(whole), whole)

    def test_the_listing_holds_this_process(self):
        me = listed(os.getpid())
        self.assertEqual('python.exe', me.image.lower())
        self.assertTrue(me.num_threads >= 1)

    def test_listings_are_independent_copies(self):
        first, second = listed(os.getpid()), listed(os.getpid())
        self.assertIsNot(first, second)
        first.pid, first.parent_pid, first.num_threads, first.image = -7, 8, 9, 'other.exe'
        self.assertEqual((-7, 8, 9, 'other.exe'), (first.pid, first.parent_pid, first.num_threads, first.image))
        self.assertEqual((os.getpid(), 'python.exe'), (second.pid, second.image.lower()))

    def test_listings_leave_the_handle_count_flat(self):
        orvwinproc.list_processes()
        before = orvwinproc_probe.handle_count()
        for _ in range(200):
            orvwinproc.list_processes()
        self.assertEqual(before, orvwinproc_probe.handle_count())

    def test_each_held_record_holds_one_handle_until_dropped(self):
        before = orvwinproc_probe.handle_count()
        processes = orvwinproc.list_processes()
        self.assertEqual(before + len(processes), orvwinproc_probe.handle_count())
        del processes
        self.assertEqual(before, orvwinproc_probe.handle_count())

    def test_list_processes_has_its_docstring(self):
        self.assertIn('Lists the processes', orvwinproc.list_processes.__doc__)
        self.assertEqual(['Future', 'ProcessInfo', 'list_processes'], [n for n in dir(orvwinproc) if n[0] != '_'])


class Dumping(Fixture):
    def test_dump_of_a_child_names_its_module(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        future = record.dump_to_file(self.path('one.dmp'))
        self.assertIs(True, future.get())
        self.assertIs(True, future.get())
        self.assertIsNone(future.wait())
        self.assertDumpOf(self.path('one.dmp'), child, 'dumpee.exe')
        self.assertNoFiles(self.path('one.dmp.tmp'))

    def test_explicit_dump_type_one_is_the_default(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        self.assertTrue(record.dump_to_file(self.path('default.dmp')).get())
        self.assertTrue(record.dump_to_file(self.path('one.dmp'), 1).get())
        self.assertTrue(record.dump_to_file(self.path('full.dmp'), 2).get())
        for name in ('default.dmp', 'one.dmp', 'full.dmp'):
            self.assertDumpOf(self.path(name), child, 'dumpee.exe')
        self.assertEqual(os.path.getsize(self.path('default.dmp')), os.path.getsize(self.path('one.dmp')))

    def test_two_dumps_at_once(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        futures = [record.dump_to_file(self.path(n)) for n in ('a.dmp', 'b.dmp')]
        self.assertEqual([True, True], [f.get() for f in futures])
        for name in ('a.dmp', 'b.dmp'):
            self.assertDumpOf(self.path(name), child, 'dumpee.exe')

    def test_dropped_future_still_writes_the_dump(self):
        child = self.children.start('dumpee.exe')
        listed(child.pid).dump_to_file(self.path('dropped.dmp'))
        # The finished dump is moved into place, and the move holds it for a moment after its name is
        # there: it is done once it can be opened.
        for _ in range(600):
            if readable(self.path('dropped.dmp')):
                break
            time.sleep(0.05)
        self.assertDumpOf(self.path('dropped.dmp'), child, 'dumpee.exe')

    def test_dropping_or_changing_the_record_leaves_the_started_dump_alone(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        changed = record.dump_to_file(self.path('changed.dmp'))
        record.pid, record.image = os.getpid(), 'python.exe'
        dropped = listed(child.pid).dump_to_file(self.path('dropped.dmp'))
        self.assertEqual([True, True], [changed.get(), dropped.get()])
        self.assertDumpOf(self.path('changed.dmp'), child, 'dumpee.exe')
        self.assertDumpOf(self.path('dropped.dmp'), child, 'dumpee.exe')

    def test_missing_folder_gives_false_and_no_file(self):
        record = listed(self.children.start('dumpee.exe').pid)
        target = self.path('missing', 'x.dmp')
        self.assertIs(False, record.dump_to_file(target).get())
        self.assertNoFiles(self.path('missing'))

    def test_existing_file_is_kept_and_the_dump_stays_temporary(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        target = self.path('taken.dmp')
        with open(target, 'wb') as f:
            f.write('keep me')
        with open(target + '.tmp', 'wb') as f:
            f.write('stale')
        future = record.dump_to_file(target)
        self.assertIs(False, future.get())
        self.assertIs(False, future.get())
        with open(target, 'rb') as f:
            self.assertEqual('keep me', f.read())
        self.assertDumpOf(target + '.tmp', child, 'dumpee.exe')

    def test_a_path_with_a_nul_raises_type_error_and_touches_nothing(self):
        record = listed(os.getpid())
        target = self.path('short.dmp')
        with open(target, 'wb') as f:
            f.write('keep me')
        self.assertRaises(TypeError, record.dump_to_file, target + '\0.old')
        self.assertRaises(TypeError, record.dump_to_file, target + '\0.old', 1)
        with open(target, 'rb') as f:
            self.assertEqual('keep me', f.read())
        self.assertEqual(['short.dmp'], os.listdir(self.folder))

    def test_ended_process_gives_false_and_no_file(self):
        child = self.children.start('dumpee.exe')
        record = listed(child.pid)
        child.kill()
        child.wait()
        target = self.path('ended.dmp')
        self.assertIs(False, record.dump_to_file(target).get())
        self.assertNoFiles(target, target + '.tmp')

    def test_a_dump_thread_that_cannot_start_raises_runtime_error(self):
        record = listed(os.getpid())
        orvwinproc_probe.refuse_threads(True)
        try:
            with self.assertRaises(RuntimeError) as raised:
                record.dump_to_file(self.path('refused.dmp'))
        finally:
            orvwinproc_probe.refuse_threads(False)
        self.assertNotEqual('unidentifiable C++ exception', str(raised.exception))
        self.assertNoFiles(self.path('refused.dmp'), self.path('refused.dmp.tmp'))
        self.assertTrue(record.dump_to_file(self.path('refused.dmp')).get())

    def test_memory_exhaustion_in_the_task_raises_memory_error_from_get(self):
        record = listed(os.getpid())
        target = self.path('m' * 5000 + '.dmp')
        orvwinproc_probe.refuse_large_blocks_off_python_thread(True)
        try:
            future = record.dump_to_file(target)
            self.assertIsNone(future.wait())
        finally:
            orvwinproc_probe.refuse_large_blocks_off_python_thread(False)
        for _ in range(3):
            self.assertRaises(MemoryError, future.get)
        self.assertIsNone(future.wait())


class Errors(Fixture):
    def setUp(self):
        Fixture.setUp(self)
        self.record = listed(os.getpid())
        self.future = self.record.dump_to_file(self.path('x.dmp'))

    def tearDown(self):
        self.future.wait()
        Fixture.tearDown(self)

    def test_classes_cannot_be_made_from_python(self):
        for cls in (orvwinproc.ProcessInfo, orvwinproc.Future):
            with self.assertRaises(RuntimeError) as raised:
                cls()
            self.assertEqual('This class cannot be instantiated from Python', str(raised.exception))

    def test_calls_that_match_no_signature(self):
        calls = [
            lambda: self.record.dump_to_file(path='x.dmp'),
            lambda: self.record.dump_to_file(u'x.dmp'),
            lambda: self.record.dump_to_file('x.dmp', 'full'),
            lambda: self.record.dump_to_file('x.dmp', 1, 2),
            lambda: self.record.dump_to_file(),
            lambda: orvwinproc.list_processes(1),
            lambda: self.future.get(1),
        ]
        for call in calls:
            with self.assertRaises(TypeError) as raised:
                call()
            self.assertEqual('ArgumentError', type(raised.exception).__name__)
            self.assertIn('did not match C++ signature', str(raised.exception))

    def test_assignments_of_the_wrong_kind(self):
        wrong = [('image', u'x.exe'), ('image', 5), ('pid', 'x'), ('num_threads', 1.5), ('parent_pid', None)]
        for name, value in wrong:
            with self.assertRaises(TypeError) as raised:
                setattr(self.record, name, value)
            self.assertEqual('ArgumentError', type(raised.exception).__name__, name)
        for name, value in [('pid', 2 ** 31), ('parent_pid', -2 ** 31 - 1), ('num_threads', 2 ** 32)]:
            self.assertRaises(OverflowError, setattr, self.record, name, value)
        with self.assertRaises(OverflowError) as raised:
            self.record.num_threads = -1
        self.assertEqual("can't convert negative value to unsigned", str(raised.exception))
        self.record.num_threads = 2 ** 32 - 1
        self.assertEqual(2 ** 32 - 1, self.record.num_threads)

    def test_attributes_cannot_be_deleted(self):
        for name in ('pid', 'parent_pid', 'num_threads', 'image'):
            with self.assertRaises(AttributeError) as raised:
                delattr(self.record, name)
            self.assertEqual("can't delete attribute", str(raised.exception))


if __name__ == '__main__':
    result = unittest.main(argv=[sys.argv[0], '-v'], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
