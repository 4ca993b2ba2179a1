# Lists the running processes and writes a minidump of this interpreter, through orvwinproc.pyd.
# Python 2.7 on Windows, with orvwinproc.pyd on the module path:
#
#   python process_dump.py DUMP_FILE
from __future__ import print_function

import os
import sys

import orvwinproc


def main(dump_path):
    processes = orvwinproc.list_processes()
    print('%6s %6s %7s  %s' % ('pid', 'parent', 'threads', 'image'))
    for process in processes:
        print('%6d %6d %7d  %s' % (process.pid, process.parent_pid, process.num_threads, process.image))

    mine = [p for p in processes if p.pid == os.getpid()]
    if not mine:
        return 'this interpreter (pid %d) is not in the list' % os.getpid()
    # The dump is written on a thread of its own; get() waits for it and tells whether the file is
    # complete. An existing file is never replaced.
    future = mine[0].dump_to_file(dump_path)
    if not future.get():
        return 'no minidump written to %s' % dump_path
    print('wrote a minidump of pid %d to %s' % (os.getpid(), dump_path))
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: python process_dump.py DUMP_FILE')
    sys.exit(main(sys.argv[1]))
