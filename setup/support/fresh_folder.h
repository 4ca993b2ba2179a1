// A folder that only SYSTEM and the Administrators can use, made afresh by the run that uses it: the
// engine's work folder, from which it runs the unpacker with its own rights. In the Windows folder's
// Temp, and in an elevated person's own TEMP, others may write into a folder that merely inherits
// its parent's permissions, or put a folder or a link in its place.
#pragma once

#include <windows.h>

#include <string>

// Leaves `path` for its parent when the process's current folder is in it, removes whatever is at
// `path` (a link goes as a link: its target is never entered), makes any missing parent folder, and
// creates `path` with a protected DACL that grants full control to SYSTEM and the Administrators
// only, inherited by everything in it. 0 when the folder was made, and also when what is left at
// `path` is the very folder that this process made there last (a program that an earlier run of the
// process started from it still holds files in it); the Win32 error otherwise, ERROR_ALREADY_EXISTS
// when something else is still, or again, at `path`.
DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path);
