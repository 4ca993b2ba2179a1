// Builds a UDF image that holds one folder, "reports", with two files copied from this machine, through
// zrudfgenapi.dll: every node first, then each file's data, then the flush.
//
//   udf_image IMAGE FIRST_FILE SECOND_FILE
#include "zrudfgenapi.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Destroying a context that was never flushed leaves the image file incomplete, which is what a
// failed build should leave behind.
struct ContextDestroyer {
    void operator()(ZrUdfContext* context) const { ZrUdfContextDestroy(context, 0, 0); }
};
using Context = std::unique_ptr<ZrUdfContext, ContextDestroyer>;

void Check(int status, const char* call)
{
    if (status != 0) throw std::runtime_error(std::string(call) + " failed with status " + std::to_string(status));
}

ZrUdfNode* CheckNode(ZrUdfNode* node, const char* call)
{
    if (!node) throw std::runtime_error(std::string(call) + " refused the node");
    return node;
}

std::wstring FileName(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

void Build(const wchar_t* image, const std::wstring (&sources)[2])
{
    ZrUdfContext* created = nullptr;
    Check(ZrUdfContextCreate(image, L"Example", 0, 0, 0, &created), "ZrUdfContextCreate");
    Context context(created);
    // Times of 0 stand for the current time.
    ZrUdfNode* folder =
        CheckNode(ZrUdfGeneratorMkDirEx(context.get(), nullptr, L"reports", 7, 0, 0), "ZrUdfGeneratorMkDirEx");
    ZrUdfNode* files[2];
    for (int i = 0; i < 2; ++i) {
        const std::wstring name = FileName(sources[i]);
        files[i] = CheckNode(ZrUdfGeneratorCreateFileEx(context.get(), folder, name.c_str(),
                                                        static_cast<unsigned>(name.size()), 0, 0, 0, 0),
                             "ZrUdfGeneratorCreateFileEx");
    }
    const unsigned long long overhead = ZrUdfGeneratorGetOverheadEx(context.get());
    for (int i = 0; i < 2; ++i) {
        Check(ZrUdfWriteTheFile(sources[i].c_str(), context.get(), files[i]), "ZrUdfWriteTheFile");
        std::printf("reports\\%ls: %llu bytes of data so far\n", FileName(sources[i]).c_str(),
                    ZrUdfGetBytesWritten(context.get()));
    }
    Check(ZrUdfGeneratorFlushEx(context.get()), "ZrUdfGeneratorFlushEx");
    Check(ZrUdfContextDestroy(context.release(), 0, 0), "ZrUdfContextDestroy");
    std::printf("%ls: complete, with %llu bytes of volume structures\n", image, overhead);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: udf_image IMAGE FIRST_FILE SECOND_FILE\n");
        return 2;
    }
    try {
        Build(argv[1], {argv[2], argv[3]});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "udf_image: %s\n", error.what());
        return 1;
    }
}
