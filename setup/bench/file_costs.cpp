// The parts of an install's cost a file, for scripts/bench setup: each form times one thing the
// setup program does for every file and prints its mean seconds a file.
//
//   bench_file_costs create FOLDER COUNT    creates COUNT files of 10 KB in the new FOLDER
//   bench_file_costs log FILE COUNT         appends COUNT install-log lines to FILE
//   bench_file_costs logrun FILE COUNT      the same through one open log (lLog::Run)
//   bench_file_costs move SOURCE DEST LOG   moves SOURCE's tree into DEST as the install does,
//                                           each file's destination logged into LOG
//   bench_file_costs moveinto SOURCE DEST LOG  the same into a DEST that holds SOURCE's folders,
//                                           made before, so that the files go one by one
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files.h"
#include "owner.h"
#include "seconds.h"
#include "process.h"

namespace {

std::wstring FileName(int i)
{
    wchar_t name[32];
    swprintf(name, 32, L"part%05d.bin", i);
    return name;
}

bool Create(const std::wstring& folder, int count)
{
    if (!CreateDirectoryW(folder.c_str(), nullptr)) return false;
    const std::vector<char> data(10 * 1024, 'x');
    for (int i = 0; i < count; ++i) {
        const tarnwell::KernelHandle file(CreateFileW((folder + L"\\" + FileName(i)).c_str(), GENERIC_WRITE, 0, nullptr,
                                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD wrote = 0;
        if (!file || !WriteFile(file.get(), data.data(), DWORD(data.size()), &wrote, nullptr)) return false;
    }
    return true;
}

// Makes under `dest` each folder that `source` holds, so that a move of `source` into it finds every
// folder there and takes the files one by one.
bool MakeFolders(const std::wstring& source, const std::wstring& dest)
{
    if (!CreateDirectoryW(dest.c_str(), nullptr)) return false;
    WIN32_FIND_DATAW entry;
    const tarnwell::FindHandle find(FindFirstFileW((source + L"\\*").c_str(), &entry));
    if (!find) return false;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L".." || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (!MakeFolders(source + L"\\" + name, dest + L"\\" + name)) return false;
    } while (FindNextFileW(find.get(), &entry));
    return true;
}

int CountFiles(const std::wstring& folder)
{
    int count = 0;
    WIN32_FIND_DATAW entry;
    const tarnwell::FindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!find) return 0;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        count += (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? CountFiles(folder + L"\\" + name) : 1;
    } while (FindNextFileW(find.get(), &entry));
    return count;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring form = argc > 1 ? argv[1] : L"";
    double start = Seconds();
    int count = 0;
    bool done = false;
    if (form == L"create" && argc == 4) {
        count = _wtoi(argv[3]);
        done = count > 0 && Create(argv[2], count);
    } else if (form == L"log" && argc == 4) {
        count = _wtoi(argv[3]);
        for (int i = 0; i < count; ++i) lLog::Write(L"C:\\Bench\\bench\\" + FileName(i), argv[2]);
        done = count > 0;
    } else if (form == L"logrun" && argc == 4) {
        count = _wtoi(argv[3]);
        LogPath = argv[2];
        const lLog::Run run;
        for (int i = 0; i < count; ++i) lLog::Write(L"C:\\Bench\\bench\\" + FileName(i));
        done = count > 0;
    } else if ((form == L"move" || form == L"moveinto") && argc == 5) {
        count = CountFiles(argv[2]);
        LogPath = argv[4];
        if (form == L"moveinto" && !MakeFolders(argv[2], argv[3])) count = 0;
        start = Seconds();
        done = count > 0 && MOVE_DIRECTORY(argv[2], argv[3], false);
    } else {
        std::fprintf(
            stderr,
            "usage: bench_file_costs create FOLDER COUNT | log|logrun FILE COUNT | move|moveinto SOURCE DEST LOG\n");
        return 2;
    }
    if (!done) {
        std::fprintf(stderr, "bench_file_costs %ls failed: %lu\n", form.c_str(), GetLastError());
        return 1;
    }
    std::printf("%.6f\n", (Seconds() - start) / count);
    return 0;
}
