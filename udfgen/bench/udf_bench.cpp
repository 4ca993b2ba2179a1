// Figures of the shipped library, each a ratio taken within this one run:
//  - 1 GiB of files into an image, against a plain loop that copies the same files in 64 KiB pieces
//    with the same unbuffered reads and writes (bound 1.1);
//  - the time of a tree of 100,000 nodes against one of 10,000 (bound 12);
//  - the library's heap in use at its peak, while it writes a 1 MiB file and a 64 MiB one (no
//    growth), and per node for 100,000 nodes (bound 512 bytes).
// With TARNWELL_BENCH_QUICK=1 in the environment, the same steps run once on 64 MiB of files and
// trees of 1,000 and 10,000 nodes, and the figures are printed without their bounds. A library call
// that fails makes the exit code 1.
//
//   udf_bench FOLDER
#include "fake/fake_import.h"
#include "udf_api.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPiece = 65536;
constexpr std::uint64_t kMiB = 1 << 20;

long long live = 0;
long long peak = 0;
int failures = 0;

// The sizes of one run: the full one, or the quick one that only shows that the benchmark works.
struct Scale {
    int files;
    std::uint64_t fileSize;
    int rounds;
    int smallTree;
    int largeTree;
};
constexpr Scale kFull{16, 64 * kMiB, 3, 10000, 100000};
constexpr Scale kQuick{4, 16 * kMiB, 1, 1000, 10000};

bool Quick()
{
    wchar_t value[8] = {};
    return GetEnvironmentVariableW(L"TARNWELL_BENCH_QUICK", value, 8) && std::wstring(value) == L"1";
}

void Expect(bool succeeded, const char* call)
{
    if (succeeded) return;
    std::printf("%s failed\n", call);
    ++failures;
}

void Count(long long change)
{
    live += change;
    peak = std::max(peak, live);
}

void* CountingMalloc(size_t size)
{
    void* block = malloc(size);
    if (block) Count(static_cast<long long>(_msize(block)));
    return block;
}
void* CountingCalloc(size_t count, size_t size)
{
    void* block = calloc(count, size);
    if (block) Count(static_cast<long long>(_msize(block)));
    return block;
}
void* CountingRealloc(void* old, size_t size)
{
    const long long before = old ? static_cast<long long>(_msize(old)) : 0;
    void* block = realloc(old, size);
    if (block) Count(static_cast<long long>(_msize(block)) - before);
    return block;
}
void CountingFree(void* block)
{
    if (block) Count(-static_cast<long long>(_msize(block)));
    free(block);
}

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void MakeSource(const std::wstring& path, std::uint64_t size)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::vector<char> piece(kPiece);
    for (std::uint64_t done = 0; done < size; done += kPiece) {
        for (DWORD i = 0; i < kPiece; i += 4096) piece[i] = static_cast<char>(done / kPiece + i);
        DWORD written = 0;
        WriteFile(file, piece.data(), static_cast<DWORD>(std::min<std::uint64_t>(kPiece, size - done)), &written,
                  nullptr);
    }
    CloseHandle(file);
}

// The same files copied into one output in 64 KiB pieces, as a program without the library would.
double PlainCopy(const std::vector<std::wstring>& sources, const std::wstring& output)
{
    const double start = Seconds();
    char* piece = static_cast<char*>(VirtualAlloc(nullptr, kPiece, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    HANDLE out = CreateFileW(output.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_NO_BUFFERING, nullptr);
    for (const std::wstring& source : sources) {
        HANDLE in = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_NO_BUFFERING, nullptr);
        DWORD got = 0;
        while (ReadFile(in, piece, kPiece, &got, nullptr) && got > 0) {
            DWORD written = 0;
            WriteFile(out, piece, (got + 2047) / 2048 * 2048, &written, nullptr);
        }
        CloseHandle(in);
    }
    CloseHandle(out);
    VirtualFree(piece, 0, MEM_RELEASE);
    return Seconds() - start;
}

double LibraryCopy(const UdfApi& api, const std::vector<std::wstring>& sources, const std::wstring& output)
{
    const double start = Seconds();
    ZrUdfContext* context = nullptr;
    Expect(api.ContextCreate(output.c_str(), L"Bench", 0, 0, 0, &context) == 0, "ZrUdfContextCreate");
    std::vector<ZrUdfNode*> nodes;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::wstring name = L"file" + std::to_wstring(i);
        nodes.push_back(api.CreateFile(context, nullptr, name.c_str(), static_cast<unsigned>(name.size()), 0, 0, 0, 0));
        Expect(nodes.back() != nullptr, "ZrUdfGeneratorCreateFileEx");
    }
    for (std::size_t i = 0; i < sources.size(); ++i)
        Expect(api.WriteTheFile(sources[i].c_str(), context, nodes[i]) == 0, "ZrUdfWriteTheFile");
    Expect(api.Flush(context) == 0, "ZrUdfGeneratorFlushEx");
    api.ContextDestroy(context, 0, 0);
    return Seconds() - start;
}

// Folders of 1,000 empty files each, flushed.
double Tree(const UdfApi& api, int nodes, const std::wstring& output, long long* heap)
{
    const double start = Seconds();
    ZrUdfContext* context = nullptr;
    Expect(api.ContextCreate(output.c_str(), L"Bench", 0, 0, 0, &context) == 0, "ZrUdfContextCreate");
    const long long before = live;
    ZrUdfNode* folder = nullptr;
    for (int i = 0; i < nodes; ++i) {
        const std::wstring name = L"entry number " + std::to_wstring(i);
        const auto length = static_cast<unsigned>(name.size());
        if (i % 1000 == 0) {
            folder = api.MkDir(context, nullptr, name.c_str(), length, 0, 0);
            Expect(folder != nullptr, "ZrUdfGeneratorMkDirEx");
        } else {
            Expect(api.CreateFile(context, folder, name.c_str(), length, 0, 0, 0, 0) != nullptr,
                   "ZrUdfGeneratorCreateFileEx");
        }
    }
    *heap = live - before;
    Expect(api.Flush(context) == 0, "ZrUdfGeneratorFlushEx");
    api.ContextDestroy(context, 0, 0);
    return Seconds() - start;
}

long long PeakWhileWriting(const UdfApi& api, const std::wstring& source, const std::wstring& output)
{
    ZrUdfContext* context = nullptr;
    Expect(api.ContextCreate(output.c_str(), L"Bench", 0, 0, 0, &context) == 0, "ZrUdfContextCreate");
    ZrUdfNode* node = api.CreateFile(context, nullptr, L"file", 4, 0, 0, 0, 0);
    Expect(node != nullptr, "ZrUdfGeneratorCreateFileEx");
    const long long before = live;
    peak = live;
    Expect(api.WriteTheFile(source.c_str(), context, node) == 0, "ZrUdfWriteTheFile");
    Expect(api.Flush(context) == 0, "ZrUdfGeneratorFlushEx");
    const long long grown = peak - before;
    api.ContextDestroy(context, 0, 0);
    return grown;
}

// The bound and whether the figure keeps it, or nothing in the quick form, which judges nothing.
std::string Judged(bool quick, const char* bound, bool within)
{
    if (quick) return "";
    return std::string(" (") + bound + ", " + (within ? "within" : "OUTSIDE") + ")";
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 2;
    const std::wstring folder = argv[1];
    UdfApi api(ZRUDFGENAPI_DLL);
    using tarnwell::testing::ReplaceImport;
    ReplaceImport(api.module, "msvcrt.dll", "malloc", &CountingMalloc);
    ReplaceImport(api.module, "msvcrt.dll", "calloc", &CountingCalloc);
    ReplaceImport(api.module, "msvcrt.dll", "realloc", &CountingRealloc);
    ReplaceImport(api.module, "msvcrt.dll", "free", &CountingFree);

    const bool quick = Quick();
    const Scale scale = quick ? kQuick : kFull;
    std::vector<std::wstring> sources;
    for (int i = 0; i < scale.files; ++i) {
        sources.push_back(folder + L"\\source" + std::to_wstring(i));
        MakeSource(sources.back(), scale.fileSize + 1000 * i);
    }
    const std::wstring output = folder + L"\\out";
    double plain = 1e9, library = 1e9;
    for (int round = 0; round < scale.rounds; ++round) {
        plain = std::min(plain, PlainCopy(sources, output));
        library = std::min(library, LibraryCopy(api, sources, output));
    }
    const double copyRatio = library / plain;
    std::printf("%d MiB of files: library %.2f s, plain 64 KiB loop %.2f s, ratio %.3f%s\n",
                int(scale.files * scale.fileSize / kMiB), library, plain, copyRatio,
                Judged(quick, "bound 1.1", copyRatio <= 1.1).c_str());

    long long heapSmall = 0, heapLarge = 0;
    double small = 1e9, large = 1e9;
    for (int round = 0; round < scale.rounds; ++round) {
        small = std::min(small, Tree(api, scale.smallTree, output, &heapSmall));
        large = std::min(large, Tree(api, scale.largeTree, output, &heapLarge));
    }
    const double treeRatio = large / small;
    std::printf("nodes: %d in %.3f s, %d in %.3f s, ratio %.2f%s\n", scale.largeTree, large, scale.smallTree, small,
                treeRatio, Judged(quick, "bound 12", treeRatio <= 12).c_str());
    const double perNode = static_cast<double>(heapLarge) / scale.largeTree;
    std::printf("heap per node: %.0f bytes at %d nodes%s\n", perNode, scale.largeTree,
                Judged(quick, "bound 512", perNode < 512).c_str());

    MakeSource(folder + L"\\small", kMiB);
    const long long grownSmall = PeakWhileWriting(api, folder + L"\\small", output);
    const long long grownLarge = PeakWhileWriting(api, sources[0], output);
    std::printf("heap growth while writing: %lld bytes for 1 MiB, %lld bytes for %d MiB%s\n", grownSmall, grownLarge,
                int(scale.fileSize / kMiB), Judged(quick, "no growth", grownLarge <= grownSmall).c_str());
    for (const std::wstring& source : sources) DeleteFileW(source.c_str());
    DeleteFileW((folder + L"\\small").c_str());
    DeleteFileW(output.c_str());
    return failures ? 1 : 0;
}
