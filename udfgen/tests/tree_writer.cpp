// Writes the tree under a folder into a UDF image through the shipped library, the way its caller
// does: every node first, then optionally the volume size, then each file's data, then the flush.
// Prints the library's figures as "name value" lines; the exit code is the first failing status.
//
//   udf_tree_writer IMAGE LABEL FOLDER [VOLUME_SIZE]
#include "udf_api.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct PendingFile {
    ZrUdfNode* node;
    std::wstring path;
};

unsigned Low(const FILETIME& time)
{
    return time.dwLowDateTime;
}
unsigned High(const FILETIME& time)
{
    return time.dwHighDateTime;
}

// Adds the folder's entries under `parent`, folders before their contents, in name order.
bool AddTree(const UdfApi& api, ZrUdfContext* context, ZrUdfNode* parent, const std::wstring& folder,
             std::vector<PendingFile>& files)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    std::vector<WIN32_FIND_DATAW> entries;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") entries.push_back(entry);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    for (const WIN32_FIND_DATAW& item : entries) {
        const std::wstring name = item.cFileName;
        const std::wstring path = folder + L"\\" + name;
        const auto length = static_cast<unsigned>(name.size());
        if (item.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ZrUdfNode* node =
                api.MkDir(context, parent, name.c_str(), length, Low(item.ftLastWriteTime), High(item.ftLastWriteTime));
            if (!node || !AddTree(api, context, node, path, files)) return false;
        } else {
            ZrUdfNode* node =
                api.CreateFile(context, parent, name.c_str(), length, Low(item.ftLastAccessTime),
                               High(item.ftLastAccessTime), Low(item.ftLastWriteTime), High(item.ftLastWriteTime));
            if (!node) return false;
            files.push_back({node, path});
        }
    }
    return true;
}

int Run(const UdfApi& api, const wchar_t* image, const wchar_t* label, const std::wstring& folder,
        unsigned long long volumeSize)
{
    ZrUdfContext* context = nullptr;
    if (int status = api.ContextCreate(image, label, 0, 0, 0, &context)) return status;
    std::vector<PendingFile> files;
    int status = AddTree(api, context, nullptr, folder, files) ? 0 : 1;
    std::printf("overhead %llu\n", api.GetOverhead(context));
    if (volumeSize)
        std::printf("limit %llu\n", api.EnforceVolumeSize(context, static_cast<unsigned>(volumeSize),
                                                          static_cast<unsigned>(volumeSize >> 32)));
    for (const PendingFile& file : files) {
        if (status) break;
        status = api.WriteTheFile(file.path.c_str(), context, file.node);
    }
    std::printf("written %llu\n", api.GetBytesWritten(context));
    std::printf("flushsize %llu\n", api.GetFlushSize(context));
    if (!status) status = api.Flush(context);
    const int destroyed = api.ContextDestroy(context, 0, 0);
    return status ? status : destroyed;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: udf_tree_writer IMAGE LABEL FOLDER [VOLUME_SIZE]\n");
        return 2;
    }
    try {
        UdfApi api(ZRUDFGENAPI_DLL);
        const int status = Run(api, argv[1], argv[2], argv[3], argc > 4 ? std::wcstoull(argv[4], nullptr, 10) : 0);
        std::printf("status %d\n", status);
        return status == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
