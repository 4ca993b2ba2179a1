#include "files.h"

#include "folder_handles.h"
#include "process.h"
#include "report.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

bool FILE_EXISTS(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool SET_DIRECTORY(const std::wstring& path)
{
    return SetCurrentDirectoryW(path.c_str()) == TRUE;
}

namespace {

std::wstring FullPath(const std::wstring& path)
{
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::vector<wchar_t> buffer(needed + 1);
    const DWORD length = GetFullPathNameW(path.c_str(), DWORD(buffer.size()), buffer.data(), nullptr);
    if (length == 0 || length >= buffer.size()) return {};
    return std::wstring(buffer.data(), length);
}

}  // namespace

bool CREATE_DIRECTORY(const std::wstring& path)
{
    if (FILE_EXISTS(path)) return true;
    const std::wstring full = FullPath(path);
    if (full.empty() || full.size() > MAX_PATH + 1) {
        DWORD error = GetLastError();
        if (error == 0) error = ERROR_FILENAME_EXCED_RANGE;
        lError::Report(L"FullPath(Path, OutPath, MAX_PATH + 2)", error, 98);
        return false;
    }
    const int result = SHCreateDirectoryExW(nullptr, full.c_str(), nullptr);
    if (result != ERROR_SUCCESS) {
        lError::Report(L"SHCreateDirectoryEx(NULL, OutPath, NULL)", DWORD(result), 99);
        return false;
    }
    return true;
}

namespace {

// Unlike the command interpreter, this never follows a junction or a symbolic link: a link goes as
// itself, its target stays. Below `path` every entry is reached through its folder's handle.
DWORD RemoveOnce(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_DIRECTORY;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryW(path.c_str()) ? 0 : GetLastError();
    const tarnwell::KernelHandle folder = OpenForRemoval(path);
    FILE_BASIC_INFO basic;
    if (!folder || !GetFileInformationByHandleEx(folder.get(), FileBasicInfo, &basic, sizeof basic))
        return GetLastError();
    // A link put in the folder's place since the look goes as itself.
    const DWORD emptied = basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? 0 : EmptyFolder(folder.get());
    const DWORD deleted = DeleteThrough(folder.get());
    return emptied ? emptied : deleted;
}

}  // namespace

DWORD REMOVE_DIRECTORY(const std::wstring& path)
{
    return RetriedWhileShared([&] { return RemoveOnce(path); });
}

int RENAME_FILE(const std::wstring& from, const std::wstring& to)
{
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

int DELETE_ON_REBOOT(const std::wstring& path)
{
    return MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

void DELETE_FILE(const std::wstring& path)
{
    if (FILE_EXISTS(path) && !DeleteFileW(path.c_str())) DELETE_ON_REBOOT(path);
}

namespace {

// Renames the file `source` to `dest` on the same volume, replacing a file there, through a handle of
// the source: the same rename as MoveFileEx's, in fewer calls, which under Wine makes a move of many
// files measurably cheaper. False, with nothing done, where the rename is not made: another volume, a
// destination in use or read-only, a path not on a drive or one longer than MoveFileEx takes.
bool RenameOnVolume(const std::wstring& source, const std::wstring& dest)
{
    const std::wstring full = FullPath(dest);
    if (full.size() < 3 || full.size() >= MAX_PATH || full[1] != L':' || full[2] != L'\\') return false;
    const std::wstring name = L"\\??\\" + full;
    const tarnwell::KernelHandle file(CreateFileW(source.c_str(), DELETE | SYNCHRONIZE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return false;
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* const info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = DWORD(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    return SetFileInformationByHandle(file.get(), FileRenameInfo, info, DWORD(buffer.size())) != FALSE;
}

}  // namespace

bool MOVE_FILE(const std::wstring& sourceFolder, const std::wstring& destFolder, const std::wstring& name, DWORD flags)
{
    const std::wstring source = sourceFolder + L"\\" + name;
    const std::wstring dest = destFolder + L"\\" + name;
    lLog::Write(dest);
    // Only the flags with which MoveFileEx would rename it as this does.
    const bool renames = (flags & ~DWORD(MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING)) == 0;
    if (renames && RenameOnVolume(source, dest)) return true;
    if (MoveFileExW(source.c_str(), dest.c_str(), flags | MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || flags != MOVEFILE_COPY_ALLOWED) return true;
    const std::wstring tmpFolder = destFolder + L"\\tmp\\";
    CREATE_DIRECTORY(tmpFolder);
    const std::wstring parked = tmpFolder + name;
    if (!MoveFileExW(source.c_str(), parked.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING)) {
        lError::Report(L"MoveFileEx(Cur_File, CommandLine, MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING)",
                       GetLastError(), 225);
        return false;
    }
    if (!MoveFileExW(parked.c_str(), dest.c_str(), MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING)) {
        lError::Report(L"MoveFileEx(CommandLine, New_File, MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING)",
                       GetLastError(), 228);
        return false;
    }
    return true;
}

namespace {

// The destination path of each file under `source`, in the order in which moving them one by one logs
// them, and the folders under it, each before its own folders. False for a tree that cannot be read
// through or that holds a link.
bool ListTree(const std::wstring& source, const std::wstring& dest, std::vector<std::wstring>& files,
              std::vector<std::wstring>& folders)
{
    WIN32_FIND_DATAW entry;
    const tarnwell::FindHandle find(FindFirstFileW((source + L"\\*").c_str(), &entry));
    if (!find) return false;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return false;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            folders.push_back(source + L"\\" + name);
            if (!ListTree(source + L"\\" + name, dest + L"\\" + name, files, folders)) return false;
        } else {
            files.push_back(dest + L"\\" + name);
        }
    } while (FindNextFileW(find.get(), &entry));
    return true;
}

// A destination folder that is not there takes the whole tree by renaming the source folder, which
// under Wine spares each file's search of its new folder: no file in it can be in use. Each file's
// destination is logged as its own move logs it, and the emptied source folders are made again, as
// moving the files one by one leaves them; the destination's folders are those that the unpacker made
// moments before. False, with nothing done, when the rename cannot be made.
bool RenameTree(const std::wstring& source, const std::wstring& dest)
{
    if (GetFileAttributesW(dest.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    std::vector<std::wstring> files, folders{source};
    if (!ListTree(source, dest, files, folders)) return false;
    if (!MoveFileExW(source.c_str(), dest.c_str(), 0)) return false;
    for (const std::wstring& file : files) lLog::Write(file);
    for (const std::wstring& folder : folders) CreateDirectoryW(folder.c_str(), nullptr);
    return true;
}

}  // namespace

bool MOVE_DIRECTORY(const std::wstring& source, const std::wstring& dest, bool failIfExists)
{
    // The moves start no program, so their log lines go through one open log.
    const lLog::Run logRun;
    if (RenameTree(source, dest)) return true;
    CreateDirectoryW(dest.c_str(), nullptr);
    WIN32_FIND_DATAW entry;
    const tarnwell::FindHandle find(FindFirstFileW((source + L"\\*").c_str(), &entry));
    if (!find) {
        lError::Report(L"hFind != INVALID_HANDLE_VALUE", GetLastError(), 158);
        return false;
    }
    bool moved = true;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!MOVE_DIRECTORY(source + L"\\" + name, dest + L"\\" + name, failIfExists)) {
                lError::Report(L"MOVE_DIRECTORY(SourcePath, DestPath, FailIfExists)", GetLastError(), 178);
                moved = false;
            }
        } else if (!MOVE_FILE(source, dest, name, MOVEFILE_COPY_ALLOWED)) {
            lError::Report(L"MOVE_FILE(Source, Dest, ffd.cFileName)", GetLastError(), 182);
            moved = false;
        }
    } while (moved && FindNextFileW(find.get(), &entry));
    return moved;
}

bool lFile::Create(const std::wstring& path, DWORD disposition)
{
    Reset(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                      FILE_ATTRIBUTE_NORMAL, nullptr));
    return Valid();
}

bool lFile::Write(const void* buffer, DWORD length)
{
    DWORD wrote = 0;
    if (!WriteFile(Get(), buffer, length, &wrote, nullptr)) {
        lError::Report(L"WriteFile(handle, buf, len, &wrote, 0)", GetLastError(), 68);
        return false;
    }
    if (wrote != length) {
        lError::Report(L"wrote == len", GetLastError(), 69);
        return false;
    }
    return true;
}
