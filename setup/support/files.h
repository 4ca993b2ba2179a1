// Files and folders. A file in use never stops the engine: it is replaced or deleted at the next
// restart instead. Relative paths are relative to the process's current folder.
#pragma once

#include "handles.h"

#include <string>

bool FILE_EXISTS(const std::wstring& path);
bool SET_DIRECTORY(const std::wstring& path);
// True when the folder exists afterwards; every missing parent is made.
bool CREATE_DIRECTORY(const std::wstring& path);
// Removes the folder tree, read-only files included, without entering junctions or symbolic links
// (those are removed as links). 0 when the path does not exist or is gone, else the Win32 error;
// a path that is a file is refused with ERROR_DIRECTORY and left alone. A removal that fails with a
// sharing violation is tried again for up to two seconds.
DWORD REMOVE_DIRECTORY(const std::wstring& path);
// 0 on success, 1 on failure.
int RENAME_FILE(const std::wstring& from, const std::wstring& to);
// Schedules the deletion at the next restart (a folder only goes if it is empty then); 0 when scheduled, else 1.
int DELETE_ON_REBOOT(const std::wstring& path);
// Deletes now, or at the next restart when the file is in use.
void DELETE_FILE(const std::wstring& path);
// Moves `name` from one folder into another, replacing. A destination in use is replaced at the
// next restart through the destination's "tmp" folder. Each destination path is logged.
bool MOVE_FILE(const std::wstring& sourceFolder, const std::wstring& destFolder, const std::wstring& name, DWORD flags);
// Moves every file of the tree into `dest`, making its folders; the emptied source folders stay.
bool MOVE_DIRECTORY(const std::wstring& source, const std::wstring& dest, bool failIfExists = false);

// Owner of one file handle.
class lFile : public lHandle {
public:
    bool Create(const std::wstring& path, DWORD disposition);
    bool Write(const void* buffer, DWORD length);
    void Close() { Reset(); }
};
