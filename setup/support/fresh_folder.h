// A folder that only SYSTEM and the Administrators can write, made afresh by the run that uses it: the
// engine's work folder, from which it runs the unpacker with its own rights. In the Windows folder's
// Temp, and in an elevated person's own TEMP, others may write into a folder that merely inherits
// its parent's permissions, put a folder or a link in its place, or rename it away and put their
// own at its name. So the folder is held, through a handle that does not share deletion, from the
// moment it is made or proven to be the Administrators' until it is removed or the process ends: its
// name then always reaches it, and the tree below it, which only the Administrators write.
#pragma once

#include <windows.h>

#include <string>

// Leaves `path` for its parent when the process's current folder is in it, and gives a folder at
// `path` held as above, with a protected DACL that lets only SYSTEM and the Administrators write,
// inherited by everything in it, and the Administrators as its owner. Whatever is at `path` already:
//   - the folder that this process holds there, from an earlier run of the process (the wizard's
//     extract pass), is emptied of what can be deleted and used;
//   - a folder whose owner and DACL prove that only SYSTEM and the Administrators could have written
//     in it is held and emptied through handles; where something in it stays (in use, or changed
//     meanwhile) it is moved aside with what stays, and where it cannot be moved it is used as it is;
//   - a link is removed as itself;
//   - anything else is never entered: it is renamed aside whole, under its name with ".moved-" and
//     two numbers, and left to its owner.
// 0 when the folder is held. Otherwise the Win32 error (ERROR_ALREADY_EXISTS for a link that cannot
// be removed), with `why` saying, in a sentence that names the folder, what could not be done.
DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path, std::wstring& why);
// Removes the folder that CREATE_FRESH_DIRECTORY holds at `path`, and everything in it, through its
// handle, and lets it go; what is in use stays. Nothing happens when no folder is held there.
void REMOVE_FRESH_DIRECTORY(const std::wstring& path);
