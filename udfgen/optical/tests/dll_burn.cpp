// Burns a small tree through the shipped library's exports onto the simulated recorder, then saves
// the disc as an image file for an independent reader: dll_burn PROFILE FORMATTED INCREMENTAL FOLDER.
// Prints one line of what the drive saw.
#include "sim_recorder.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Bind fills the table by export name, and GetProcAddress returns an untyped address, so nothing
// checks these signatures against the library. Argument lists and __stdcall must be kept right by
// hand; on 32-bit x86 a mismatch unbalances the stack.
struct Api {
    int(__stdcall* create)(const wchar_t*, const wchar_t*, int, unsigned, unsigned, void**);
    void*(__stdcall* mkdir)(void*, void*, const wchar_t*, unsigned, unsigned, unsigned);
    void*(__stdcall* createFile)(void*, void*, const wchar_t*, unsigned, unsigned, unsigned, unsigned, unsigned);
    int(__stdcall* writeFile)(const wchar_t*, void*, void*);
    int(__stdcall* flush)(void*);
    unsigned(__stdcall* mediaSize)(void*);
    const wchar_t*(__stdcall* writerName)(void*);
    int(__stdcall* destroy)(void*, int, int);
};

// F is deduced from the Api member, so the address is cast to exactly that member's type. A
// missing name ends the process with code 2, so no null pointer reaches the calls in wmain.
template <typename F>
void Bind(HMODULE dll, const char* name, F* f)
{
    *f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
    if (!*f) {
        std::fprintf(stderr, "no export %s\n", name);
        std::exit(2);
    }
}

bool WriteWhole(const std::wstring& path, const std::vector<uint8_t>& bytes)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // An empty vector skips WriteFile; written stays 0, equals the size, and the empty file
    // created above counts as success.
    bool ok = bytes.empty() || WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return ok && written == bytes.size();
}

// i * 31 alone repeats every 256 bytes; the XOR with i >> 9 alters the pattern every 512. With
// seed 0, offset 0 gives 0 and offset 512 gives 1, so neighbouring sectors differ and a swapped
// one shows.
std::vector<uint8_t> Pattern(size_t size, int seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t((i * 31 + seed) ^ (i >> 9));
    return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 5) return 2;
    sim::Recorder& recorder = sim::Install();
    // The profile is read as hexadecimal, so 1A means 0x1A; the two flags below are decimal.
    recorder.medium.profile = uint32_t(std::wcstoul(argv[1], nullptr, 16));
    recorder.medium.capacity = 8192;
    recorder.medium.formatted = std::wcstoul(argv[2], nullptr, 10) ? 8192 : 0;
    recorder.medium.incrementalStreaming = std::wcstoul(argv[3], nullptr, 10) != 0;
    recorder.longWriteEvery = 7;
    std::wstring folder = argv[4];

    HMODULE dll = LoadLibraryW(ZRUDFGENAPI_DLL);
    if (!dll) return 3;
    sim::PatchModule(dll);
    Api api;
    Bind(dll, "ZrUdfContextCreate", &api.create);
    Bind(dll, "ZrUdfGeneratorMkDirEx", &api.mkdir);
    Bind(dll, "ZrUdfGeneratorCreateFileEx", &api.createFile);
    Bind(dll, "ZrUdfWriteTheFile", &api.writeFile);
    Bind(dll, "ZrUdfGeneratorFlushEx", &api.flush);
    Bind(dll, "ZrUdfGetMediaSize", &api.mediaSize);
    Bind(dll, "ZrUdfGetWriterName", &api.writerName);
    Bind(dll, "ZrUdfContextDestroy", &api.destroy);

    // big.bin ends 992 bytes into its 147th 2048-byte block, small.bin 904 bytes into its third,
    // and empty.txt has no data at all. Order matters: index 0 goes into docs, and each index is
    // also the pattern's seed.
    const struct {
        const wchar_t* name;
        size_t size;
    } files[] = {{L"big.bin", 300000}, {L"empty.txt", 0}, {L"small.bin", 5000}};
    for (int i = 0; i < 3; ++i)
        if (!WriteWhole(folder + L"\\" + files[i].name, Pattern(files[i].size, i))) return 4;

    void* context = nullptr;
    int create = api.create(sim::kDrivePath, L"BURN", 1, 4u << 20, 0, &context);
    // A value of -1 in the printed line means that the step was never reached.
    int write = -1, flush = -1, destroy = -1;
    if (context) {
        void* dir = api.mkdir(context, nullptr, L"docs", 4, 0, 0);
        write = 0;
        // The first failure ends the loop, so the printed write status belongs to the last file
        // tried. The flush runs either way.
        for (int i = 0; i < 3 && write == 0; ++i) {
            void* parent = i == 0 ? dir : nullptr;
            void* node = api.createFile(context, parent, files[i].name, unsigned(wcslen(files[i].name)), 0, 0, 0, 0);
            write = api.writeFile((folder + L"\\" + files[i].name).c_str(), context, node);
        }
        flush = api.flush(context);
        // Both values need the live context, so they are printed before the destroy. There is no
        // newline, because the last wprintf completes the line.
        std::wprintf(L"media=%u writer=%ls ", api.mediaSize(context), api.writerName(context));
        destroy = api.destroy(context, 1, 0);
    }
    uint32_t last = 0, maxWrite = 0;
    // This relies on blocks iterating in ascending address order, which leaves last one past the
    // highest block written.
    for (const auto& [lba, block] : recorder.medium.blocks) last = lba + 1;
    for (const sim::Command& c : recorder.commands)
        if (c.cdb[0] == 0x2A && c.length > maxWrite) maxWrite = c.length;
    // At least 257 blocks are saved, so that block 256, where UDF readers look for an anchor
    // descriptor, is in the image even after a short burn.
    if (!WriteWhole(folder + L"\\disc.img", recorder.Image(std::max<uint32_t>(last, 257)))) return 5;
    std::wprintf(
        L"create=%d write=%d flush=%d destroy=%d writes=%d maxwrite=%u exclusive=%d handles=%d "
        L"ejects=%d disc=%u\n",
        create, write, flush, destroy, recorder.Count(0x2A), maxWrite, int(recorder.exclusive), recorder.openHandles,
        recorder.ejects, recorder.medium.discStatus);
    // Failed burn steps still exit with 0 and show only in the printed line; the other codes mean
    // setup or file trouble.
    return 0;
}
