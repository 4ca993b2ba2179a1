// The install engine: carries out one command (Help, List, Extract, Install or Uninstall) on an
// argument vector whose element 0 names the caller, and returns the result code:
//   0   the command completed (single failed steps are only reported)
//  -1   no or an unknown command word, an unlistable payload, Uninstall of a product that is not
//       installed, an unpacker that cannot be written out, a refused option value, or a component
//       that could not be unpacked or moved into place
//  -2   a conflicting snapshot driver of another vendor, without FORCE=Yes
//  1618 Install, Uninstall or Extract while another such run, or a wizard, holds the machine-wide
//       lock (run_lock.h); nothing was changed
//  5, 6 an object of the lock's name made by a program of another user; nothing was changed
//  else the Win32 error of a failed folder or environment lookup, of the work or target folder, or
//       of making that lock
// One run at a time per process: the engine uses the process's current folder.
#pragma once

int setupMain(int argc, wchar_t** argv);

// Writes the usage text to the debugger output, a message a line; returns 0.
int printUsage();
