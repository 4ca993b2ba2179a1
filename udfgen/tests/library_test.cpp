// The shipped library under faked file calls: the layout of the smallest image, the calls that it
// refuses, full disks and unreadable sources, the alignment of unbuffered access, and files too big
// for 32-bit sizes or for one File Entry.
#include "fake/fake_import.h"
#include "fake_files.h"
#include "udf_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Size in bytes of one block of the image; the offsets and sizes checked below are built from it.
constexpr std::uint64_t kBlock = 2048;
// Blocks before the partition. Image block 257 is partition block 0, so locations stored inside
// the partition are 257 lower than the image block: the file set in block 259 carries location 2.
constexpr std::uint64_t kHead = 257;
// The longest extent that is a whole number of blocks: an allocation descriptor has 30 bits for
// the length, and 2^30 - 2048 = 1073739776 is the last multiple of 2048 that fits. It is 524287
// blocks.
constexpr std::uint64_t kExtent = 1073739776;
// A File Entry has 176 fixed bytes and 8 for each extent, and 176 + 234 * 8 = 2048 fills the block
// exactly. The limit is therefore 468 KiB short of 234 GiB.
constexpr std::uint64_t kMaxFile = 234 * kExtent;
// A first file of this size leaves the library's buffer empty, so that the data of the next file
// passes to the sink without copies: the huge files below then take seconds.
constexpr std::uint64_t kAligningFile = 65536 - kBlock;

// Loads the library and redirects its file imports on the first call, then hands the same table to
// each test. If loading or redirecting throws, the static stays uninitialised and the next call
// tries again.
const UdfApi& Api()
{
    static const UdfApi api = [] {
        UdfApi loaded(ZRUDFGENAPI_DLL);
        if (!fake_files::Install(loaded.module)) throw std::runtime_error("the library lacks a file import");
        return loaded;
    }();
    return api;
}

// Copies the value out because the offset need not be aligned for T. The bounds check of at()
// covers just the first byte, so offset + sizeof(T) must not pass the end of the buffer.
template <typename T>
T Read(const std::vector<std::uint8_t>& bytes, std::uint64_t offset)
{
    T value;
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

// Gives each test clean fake state, a temporary folder and at most one live context. Tests that
// need a second context must call Destroy() first, because Create() overwrites context_.
class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_files::Reset();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::wstring(temp) + L"udfgen_library_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
        image_ = Path(L"image.udf");
    }
    void TearDown() override
    {
        // The order matters: a live context may still hold the image open, and the folder can be
        // removed only when it is empty. A context is still here when a test stopped at an ASSERT
        // or left the cleanup to this method.
        if (context_) Api().ContextDestroy(context_, 0, 0);
        for (const std::wstring& file : paths_) DeleteFileW(file.c_str());
        RemoveDirectoryW(folder_.c_str());
    }

    // Only composes the name and notes it for deletion; nothing is created. A name that never
    // becomes a file does no harm, since DeleteFileW then merely fails.
    std::wstring Path(const std::wstring& name)
    {
        paths_.push_back(folder_ + L"\\" + name);
        return paths_.back();
    }
    // Writes a repeating pattern (3, 10, 17, ...) that runs through all 256 byte values. The
    // stream closes on return, so the library can open the complete file. A name used again
    // replaces the earlier content.
    std::wstring Source(const std::wstring& name, std::size_t size)
    {
        const std::wstring path = Path(name);
        std::ofstream out(path.c_str(), std::ios::binary);
        for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>(i * 7 + 3));
        return path;
    }
    void Create(const std::wstring& image)
    {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(Api().ContextCreate(image.c_str(), L"Test", 0, 0, 0, &context_), 0);
        ASSERT_NE(context_, nullptr);
    }
    // A null parent puts the node in the root. The name's length is passed in characters, without
    // the terminator.
    ZrUdfNode* File(const wchar_t* name, ZrUdfNode* parent = nullptr)
    {
        return Api().CreateFile(context_, parent, name, static_cast<unsigned>(std::wcslen(name)), 0, 0, 0, 0);
    }
    ZrUdfNode* Folder(const wchar_t* name, ZrUdfNode* parent = nullptr)
    {
        return Api().MkDir(context_, parent, name, static_cast<unsigned>(std::wcslen(name)), 0, 0);
    }
    int Write(const std::wstring& source, ZrUdfNode* node)
    {
        return Api().WriteTheFile(source.c_str(), context_, node);
    }
    // Clears context_ whatever the status, so that TearDown does not destroy the same context
    // twice.
    int Destroy()
    {
        const int status = Api().ContextDestroy(context_, 0, 0);
        context_ = nullptr;
        return status;
    }
    // Reads the image from disk, so call it after Destroy(). A file that cannot be opened gives an
    // empty vector.
    std::vector<std::uint8_t> ImageBytes()
    {
        std::ifstream in(image_.c_str(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Cuts each wide character to one byte, which is right for ASCII only; paths in other scripts
    // need a real conversion, as in the message test below.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    std::wstring folder_;
    std::wstring image_;
    std::vector<std::wstring> paths_;
    ZrUdfContext* context_ = nullptr;
};

// One expected descriptor tag: the image block to look in, the identifier at byte 0 and the
// location at byte 12. The location counts from the partition start for blocks 257 to 260 and from
// the image start after that.
struct BlockTag {
    std::uint64_t block;
    std::uint16_t identifier;
    std::uint32_t location;
};

TEST_F(Library, RootOnlyImageHasEveryStructureInItsBlock)
{
    Create(image_);
    EXPECT_EQ(Api().GetOverhead(context_), 518 * kBlock);
    // The flush still has to write everything after the head: 518 - 257 = 261 blocks, of which 4
    // belong to the partition and 257 to the tail.
    EXPECT_EQ(Api().GetFlushSize(context_), 261 * kBlock);
    ASSERT_EQ(Api().Flush(context_), 0);
    ASSERT_EQ(Destroy(), 0);
    const std::vector<std::uint8_t> image = ImageBytes();
    ASSERT_EQ(image.size(), 518 * kBlock);
    EXPECT_EQ(std::memcmp(&image[16 * kBlock + 1], "BEA01", 5), 0);
    EXPECT_EQ(std::memcmp(&image[17 * kBlock + 1], "NSR02", 5), 0);
    EXPECT_EQ(std::memcmp(&image[18 * kBlock + 1], "TEA01", 5), 0);
    // Block 256 stays zero in this image. The anchors are at the last block, 517, and 256 blocks
    // before it, at 261.
    EXPECT_EQ(std::vector<std::uint8_t>(&image[256 * kBlock], &image[257 * kBlock]), std::vector<std::uint8_t>(kBlock));
    // Root entry and its directory, file set, then the tail from the partition end P = 261.
    const BlockTag tags[] = {{257, 261, 0}, {258, 257, 1}, {259, 256, 2}, {260, 8, 3},   {261, 2, 261}, {262, 1, 262},
                             {263, 4, 263}, {264, 5, 264}, {265, 6, 265}, {266, 7, 266}, {267, 8, 267}, {278, 1, 278},
                             {283, 8, 283}, {294, 9, 294}, {295, 8, 295}, {517, 2, 517}};
    // The reserve sequence repeats the main one 16 blocks later (262 and 278, 267 and 283), and
    // the integrity sequence follows after another 16, at 294.
    for (const BlockTag& tag : tags) {
        EXPECT_EQ(Read<std::uint16_t>(image, tag.block * kBlock), tag.identifier) << tag.block;
        EXPECT_EQ(Read<std::uint32_t>(image, tag.block * kBlock + 12), tag.location) << tag.block;
    }
    // The anchors name the main and reserve sequences.
    EXPECT_EQ(Read<std::uint32_t>(image, 517 * kBlock + 20), 262u);
    // After the 16-byte tag, an anchor holds two pairs of length and location, so the locations
    // are at bytes 20 and 28.
    EXPECT_EQ(Read<std::uint32_t>(image, 517 * kBlock + 28), 278u);
}

// Statuses are negated Windows error codes: -87 is ERROR_INVALID_PARAMETER and -112 is
// ERROR_DISK_FULL. A refused call must leave both the image and the later flush unharmed.
TEST_F(Library, CallsThatWouldCorruptTheImageAreRefusedAndWriteNothing)
{
    Create(image_);
    ZrUdfNode* folder = Folder(L"folder");
    ZrUdfNode* first = File(L"first");
    ZrUdfNode* second = File(L"second");
    const std::wstring source = Source(L"source", 5000);
    ASSERT_EQ(Write(source, first), 0);
    const std::uint64_t written = fake_files::state().imageBytes;

    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(source, folder), -87);
    EXPECT_EQ(Write(source, first), -87);
    EXPECT_EQ(Folder(L"under a file", first), nullptr);
    EXPECT_EQ(File(L"under a file", first), nullptr);
    EXPECT_EQ(fake_files::state().imageBytes, written);
    EXPECT_EQ(Api().Flush(context_), 0);
    EXPECT_EQ(Api().Flush(context_), -87);
    const std::uint64_t flushed = fake_files::state().imageBytes;
    EXPECT_EQ(Write(source, second), -87);
    EXPECT_EQ(File(L"after the flush"), nullptr);
    EXPECT_EQ(Folder(L"after the flush"), nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_EQ(flushed, fake_files::state().imageBytes);
    // The 5000 bytes of the first file take 3 blocks. The second file was never written and adds
    // no data, and none of the refused writes adds any.
    EXPECT_EQ(flushed, Api().GetOverhead(context_) + 3 * kBlock);
    const std::string refused = "Cannot write " + Narrow(source) + " to the UDF image (-87)\n";
    // Only the three refused writes print: to the folder, to the first file again, and after the
    // flush. Refused nodes and the second flush are silent.
    EXPECT_EQ(messages, refused + refused + refused);
}

TEST_F(Library, AnEnforcedSizeBoundsTheDataAndEndsTheTree)
{
    struct Case {
        std::size_t size;
        int status;
    };
    // The volume leaves room for three blocks of data.
    for (const Case& c : {Case{3 * kBlock, 0}, Case{3 * kBlock + 1, -112}}) {
        Create(image_);
        ZrUdfNode* file = File(L"file");
        const std::uint64_t overhead = Api().GetOverhead(context_);
        const std::uint64_t volume = overhead + 3 * kBlock + 100;
        // The result is the image offset at which data must end: 257 + 3 = 260 blocks, or 532480
        // bytes. The 100 bytes that do not fill a block are dropped.
        EXPECT_EQ(Api().EnforceVolumeSize(context_, static_cast<unsigned>(volume), 0), (kHead + 3) * kBlock);
        EXPECT_EQ(File(L"late"), nullptr);
        testing::internal::CaptureStderr();
        // 3 * 2048 = 6144 bytes fit. One byte more needs a fourth block and gives -112.
        EXPECT_EQ(Write(Source(L"data", c.size), file), c.status);
        testing::internal::GetCapturedStderr();
        if (c.status == 0) {
            EXPECT_EQ(Api().GetFlushSize(context_), overhead - kHead * kBlock);
            EXPECT_EQ(Api().Flush(context_), 0);
            EXPECT_EQ(Destroy(), 0);
            EXPECT_EQ(ImageBytes().size(), volume / kBlock * kBlock);
        }
        // After the successful case context_ is already null; only the refused one still has a
        // context to destroy before the next Create().
        if (context_) Destroy();
    }
}

TEST_F(Library, UnusableVolumeSizesMakeTheWritesAndTheFlushFail)
{
    Create(image_);
    ZrUdfNode* file = File(L"file");
    // One block less than the structures alone need. The call returns 0 and the context remembers
    // the failure: the write and the flush both give -112, and no byte reaches the image.
    const unsigned tooSmall = static_cast<unsigned>(Api().GetOverhead(context_) - kBlock);
    EXPECT_EQ(Api().EnforceVolumeSize(context_, tooSmall, 0), 0u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(Source(L"data", 10), file), -112);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Api().Flush(context_), -112);
    EXPECT_EQ(Destroy(), 0);
    EXPECT_EQ(fake_files::state().imageBytes, 0u);

    Create(image_);
    ZrUdfNode* early = File(L"early");
    ZrUdfNode* late = File(L"late");
    ASSERT_EQ(Write(Source(L"early data", 70000), early), 0);
    // The high word 1 makes this 4 GiB, far more than the contents need. It is refused because
    // data has already been written, which is why the later calls give -87 here instead of -112.
    EXPECT_EQ(Api().EnforceVolumeSize(context_, 0, 1), 0u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(Source(L"late data", 10), late), -87);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Api().Flush(context_), -87);
}

TEST_F(Library, AFullDiskGivesItsStatusAndMessage)
{
    Create(image_);
    ZrUdfNode* big = File(L"big");
    ZrUdfNode* next = File(L"next");
    const std::wstring source = Source(L"big source", 1 << 20);
    // The head takes 257 * 2 = 514 KiB, so the limit leaves 86 KiB and the 1 MiB source runs into
    // it midway through its data.
    fake_files::state().writeLimit = 600 * 1024;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(source, big), -112);
    // The failed file stays open: nothing else may be written, nor the image flushed.
    EXPECT_EQ(Write(source, next), -87);
    EXPECT_EQ(Api().Flush(context_), -87);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Output file write error -112\nCannot write " + Narrow(source) +
                                                          " to the UDF image (-112)\n" + "Cannot write " +
                                                          Narrow(source) + " to the UDF image (-87)\n");

    Destroy();
    fake_files::Reset();
    Create(image_);
    ZrUdfNode* small = File(L"small");
    // With no room after the head, the 100-byte file still succeeds because its data waits in the
    // library's buffer. The error first appears at the flush, which prints the output error
    // without naming a source.
    fake_files::state().writeLimit = kHead * kBlock;
    ASSERT_EQ(Write(Source(L"small source", 100), small), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Api().Flush(context_), -112);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Output file write error -112\n");
}

TEST_F(Library, UnreadableSourcesGiveTheirStatusAndMessage)
{
    struct Case {
        const wchar_t* name;
        bool exists;
        bool locked;
        DWORD readError;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {L"missing", false, false, 0, -2, "Cannot open "},
        {L"locked", true, true, 0, -32, "Cannot open "},
        {L"bad sector", true, false, ERROR_CRC, -23, "Cannot read from "},
    };
    for (const Case& c : cases) {
        Create(image_);
        ZrUdfNode* file = File(L"file");
        const std::wstring source = c.exists ? Source(c.name, 100) : Path(c.name);
        // Share mode 0 denies every other open, so the library meets a sharing violation (32).
        // Source() has closed its own handle by then.
        HANDLE lock = c.locked ? CreateFileW(source.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                               : INVALID_HANDLE_VALUE;
        fake_files::state().readError = c.readError;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Write(source, file), c.status) << Narrow(c.name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.message + Narrow(source) + " (" + std::to_string(c.status) + ")\n");
        // The injected error must go before the next case, whose reads would otherwise fail too.
        fake_files::state().readError = 0;
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        EXPECT_EQ(Api().GetBytesWritten(context_), 0u);
        Destroy();
    }
}

TEST_F(Library, UnbufferedReadsAndWritesAreAligned)
{
    for (bool enforced : {false, true}) {
        fake_files::Reset();
        Create(image_);
        std::vector<ZrUdfNode*> files;
        // Sizes around the block and the 64 KiB boundary, plus an empty file. Rounded up they take
        // 1 + 2 + 32 + 32 + 33 + 98 + 0 + 2 = 200 blocks of data.
        const std::size_t sizes[] = {1, 2049, 65535, 65536, 65537, 200000, 0, 4096};
        for (std::size_t size : sizes) files.push_back(File(std::to_wstring(size).c_str()));
        std::uint64_t data = 0;
        for (std::size_t size : sizes) data += (size + kBlock - 1) / kBlock * kBlock;
        // Ask for the overhead only once every node exists, because the nodes are part of it. The
        // enforced pass adds 3 MiB that no file uses, and the image must still reach the full
        // volume size.
        const std::uint64_t volume = Api().GetOverhead(context_) + data + (enforced ? 3 << 20 : 0);
        if (enforced) Api().EnforceVolumeSize(context_, static_cast<unsigned>(volume), 0);
        for (std::size_t i = 0; i < files.size(); ++i)
            ASSERT_EQ(Write(Source(L"source" + std::to_wstring(i), sizes[i]), files[i]), 0);
        ASSERT_EQ(Api().Flush(context_), 0);
        ASSERT_EQ(Destroy(), 0);
        // One open for the image and one for each source, the empty one included: 9 in all.
        EXPECT_EQ(fake_files::state().unbufferedOpens, 1 + static_cast<int>(files.size()));
        EXPECT_EQ(fake_files::state().misaligned, 0);
        EXPECT_EQ(ImageBytes().size(), volume);
    }
}

// A console on the library's standard error: what it is given to write, as wide characters.
struct FakeConsole {
    // The replaced imports stay in the library for the rest of the process. While this is false,
    // GetMode passes calls on, so other tests see the real answer.
    static inline bool on = false;
    static inline std::wstring text;
    static inline decltype(&GetConsoleMode) realGetMode = nullptr;

    static BOOL WINAPI GetMode(HANDLE handle, LPDWORD mode)
    {
        if (!on) return realGetMode(handle, mode);
        *mode = ENABLE_PROCESSED_OUTPUT;
        return TRUE;
    }
    // The count is in characters, not bytes. Text is appended, so a message sent in several calls
    // is still collected whole.
    static BOOL WINAPI Write(HANDLE, const void* data, DWORD count, LPDWORD written, LPVOID)
    {
        text.append(static_cast<const wchar_t*>(data), count);
        *written = count;
        return TRUE;
    }
    static bool Install(HMODULE library)
    {
        using tarnwell::testing::ReplaceImport;
        // Replaced only once: a second replacement would store GetMode itself as the real
        // function, and it would then call itself without end.
        if (!realGetMode) realGetMode = ReplaceImport(library, "kernel32.dll", "GetConsoleMode", &GetMode);
        return realGetMode && ReplaceImport(library, "kernel32.dll", "WriteConsoleW", &Write);
    }
};

TEST_F(Library, MessagesNameAPathOfAnyScriptWhole)
{
    const std::wstring cyrillic = folder_ + L"\\Документы";
    const std::wstring japanese = cyrillic + L"\\写真フォルダ";
    ASSERT_TRUE(CreateDirectoryW(cyrillic.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(japanese.c_str(), nullptr));
    const std::wstring source = japanese + L"\\missing";
    Create(image_);
    ZrUdfNode* file = File(L"file");

    // A file (or a pipe) gets UTF-8.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(source, file), -2);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, source.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // With -1 as the length, the count includes the terminator. The string is one shorter, and the
    // converted zero lands on its own terminator.
    std::string utf8(bytes - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, source.c_str(), -1, &utf8[0], bytes, nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open " + utf8 + " (-2)\n");

    // A console gets wide characters.
    ASSERT_TRUE(FakeConsole::Install(Api().module)) << "the library writes no wide text to a console";
    FakeConsole::on = true;
    FakeConsole::text.clear();
    EXPECT_EQ(Write(source, file), -2);
    FakeConsole::on = false;
    // Text given to WriteConsoleW skips the newline translation of the C runtime, so the carriage
    // return must already be in it.
    EXPECT_EQ(FakeConsole::text, L"Cannot open " + source + L" (-2)\r\n");

    // These folders are not in paths_, so they are removed here, the inner one first; otherwise
    // TearDown could not remove the folder around them.
    RemoveDirectoryW(japanese.c_str());
    RemoveDirectoryW(cyrillic.c_str());
}

TEST_F(Library, MessagesNameAPathOfAnyLengthWhole)
{
    // Longer than any first guess at a message's room, and than a path without the long prefix.
    const std::wstring source = folder_ + L"\\" + std::wstring(5000, L'n');
    Create(image_);
    ZrUdfNode* file = File(L"file");
    testing::internal::CaptureStderr();
    // Which error such a path gives is left open. The check below only compares the start of the
    // message, up to the opening of the status.
    EXPECT_LT(Write(source, file), 0);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.rfind("Cannot open " + std::string(source.begin(), source.end()) + " (-", 0), 0u) << message;
}

TEST(CreateFailure, LeavesNoContext)
{
    const UdfApi& api = Api();
    // A non-null start value shows that a failed creation clears the pointer, rather than leaving
    // it untouched.
    ZrUdfContext* context = reinterpret_cast<ZrUdfContext*>(1);
    EXPECT_EQ(api.ContextCreate(L"Z:\\no\\such\\folder\\image.udf", L"x", 0, 0, 0, &context), -2);
    EXPECT_EQ(context, nullptr);
    context = reinterpret_cast<ZrUdfContext*>(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(api.ContextCreate(L"\\\\.\\NoSuchDrive", L"x", 1, 0, 0, &context), -2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(context, nullptr);
}

// Runs the fixture on "virtual:" names, which the faked calls serve, so that hundreds of gibibytes
// need no disk space.
class HugeFiles : public Library {
protected:
    // Writes an aligning file and then one of `size` bytes into a counting image that keeps its tail
    // from the first File Entry on.
    int WriteHuge(std::uint64_t size)
    {
        Create(L"virtual:image");
        ZrUdfNode* aligning = File(L"aligning");
        huge_ = File(L"huge");
        // Both sources share one name, so the size must be set before each write. The first file
        // ends at block 257 + 31 = 288, which is 9 * 64 KiB.
        fake_files::state().virtualSourceSize = kAligningFile;
        if (int status = Write(L"virtual:source", aligning)) return status;
        fake_files::state().virtualSourceSize = size;
        // For 5 GiB this is block 257 + 31 + 2621440 = 2621728, the first after the data. It must
        // be set before the flush writes there.
        fake_files::state().keepFrom = (kHead + kAligningFile / kBlock + (size + kBlock - 1) / kBlock) * kBlock;
        return Write(L"virtual:source", huge_);
    }
    ZrUdfNode* huge_ = nullptr;
};

TEST_F(HugeFiles, AFileOverFourGibibytesGetsItsExtents)
{
    // Exactly 5 GiB: five full extents are each 2048 bytes short of 1 GiB, which leaves 5 * 2048 =
    // 10240 bytes for a sixth.
    const std::uint64_t size = 5 * kExtent + 10240;
    ASSERT_EQ(WriteHuge(size), 0);
    EXPECT_EQ(Api().GetBytesWritten(context_), kAligningFile + size);
    const std::uint64_t overhead = Api().GetOverhead(context_);
    ASSERT_EQ(Api().Flush(context_), 0);
    EXPECT_EQ(fake_files::state().imageBytes, overhead + kAligningFile + size);
    EXPECT_EQ(fake_files::state().misaligned, 0);

    // The newest file's entry comes first.
    const std::vector<std::uint8_t>& entry = fake_files::state().kept;
    ASSERT_GE(entry.size(), kBlock);
    EXPECT_EQ(Read<std::uint16_t>(entry, 0), 261);
    // In a File Entry, byte 56 holds the file's length, 64 its count of blocks, 172 the size of
    // the descriptors, and 176 the first descriptor when no extended attributes come before it.
    EXPECT_EQ(Read<std::uint64_t>(entry, 56), size);
    EXPECT_EQ(Read<std::uint64_t>(entry, 64), (size + kBlock - 1) / kBlock);
    ASSERT_EQ(Read<std::uint32_t>(entry, 172), 6 * 8u);
    const std::uint32_t start = kAligningFile / kBlock;
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Read<std::uint32_t>(entry, 176 + 8 * i), i < 5 ? kExtent : 10240u) << i;
        // Positions count from the partition start, so the huge file begins at 31, right after the
        // aligning file, and its second extent at 31 + 524287 = 524318.
        EXPECT_EQ(Read<std::uint32_t>(entry, 180 + 8 * i), start + i * (kExtent / kBlock)) << i;
    }
}

TEST_F(HugeFiles, AFileFillsAtMostOneFileEntry)
{
    ASSERT_EQ(WriteHuge(kMaxFile), 0);
    ASSERT_EQ(Api().Flush(context_), 0);
    EXPECT_EQ(Read<std::uint32_t>(fake_files::state().kept, 172), 234 * 8u);
    Destroy();

    fake_files::Reset();
    testing::internal::CaptureStderr();
    // One byte more would need a 235th descriptor. The write is refused, yet the bytes written
    // still include the whole refused size.
    EXPECT_EQ(WriteHuge(kMaxFile + 1), -87);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot write virtual:source to the UDF image (-87)\n");
    EXPECT_EQ(Api().GetBytesWritten(context_), kAligningFile + kMaxFile + 1);
}

}  // namespace
