// The context behind the exports: the generator, the output it feeds (an image file or an optical
// drive), and the buffer that source files are read into.
#pragma once

#include "file_handle.h"
#include "generator.h"
#include "optical_output.h"
#include "virtual_memory.h"
#include "zr_win32.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zr {

struct CloseOpticalDrive {
    void operator()(OpticalDrive* drive) const { OpticalDriveClose(drive); }
};
using OpticalDriveOwner = std::unique_ptr<OpticalDrive, CloseOpticalDrive>;

constexpr std::uint32_t kStagingSize = 65536;
constexpr std::uint32_t kBlockSize = 2048;
// The status of the failures that creation reports itself.
constexpr Status kCreateFailed = -2;

// Writes a message to the standard error stream, whole whatever its letters: as wide characters
// to a console, as UTF-8 to a file or a pipe.
void Report(const wchar_t* format, ...);

}  // namespace zr

struct ZrUdfContext {
    std::unique_ptr<zr::udf::UdfGenerator> generator;
    zr::FileHandle output;
    std::uint64_t bytesWritten = 0;
    zr::VirtualMemory staging;
    zr::OpticalDriveOwner drive;
    std::uint32_t transferSize = 0;
    zr::VirtualMemory zeroBuffer;
    std::uint32_t mediaSize = 0;
    std::wstring writerName;
    std::uint32_t stagingSize = zr::kStagingSize;
    std::unique_ptr<wchar_t[]> label;
};

namespace zr {

// On failure `*context` stays null and all that was taken is released. An optical context whose
// medium preparation failed is handed out with that status.
Status CreateContext(const wchar_t* outputName, const wchar_t* label, bool optical, std::uint64_t plannedSize,
                     ZrUdfContext** context);
Status DestroyContext(ZrUdfContext* context, bool abortWrite);
Status WriteTheFile(const wchar_t* sourcePath, ZrUdfContext& context, ZrUdfNode* file);

// The optical half: opens and prepares the drive (the status of the medium's preparation goes to
// `mediaStatus`), and fills the generator's parameters for it.
Status OpenOpticalOutput(ZrUdfContext& context, const wchar_t* drive, std::uint64_t plannedSize, Status* mediaStatus);
void UseOpticalSink(ZrUdfContext& context, udf::UdfGeneratorParams& params);
Status FinishOpticalOutput(ZrUdfContext& context, bool abortWrite);

}  // namespace zr
