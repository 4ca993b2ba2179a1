// The library's exports. Each passes its arguments to the context or the generator, and no
// exception leaves one: memory that runs out gives the export's failure value.
#include "context.h"
#include "zrudfgenapi.h"

#include <new>

namespace {

constexpr int kInvalid = -87;
constexpr int kOutOfMemory = -8;
constexpr int kGeneralFailure = -31;

std::uint64_t Join(unsigned int low, unsigned int high)
{
    return (std::uint64_t{high} << 32) | low;
}

template <typename Body>
int GuardStatus(Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kGeneralFailure;
    }
}

template <typename Result, typename Body>
Result Guard(Result failure, Body body)
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

extern "C" {

int __stdcall ZrUdfContextCreate(const wchar_t* outputName, const wchar_t* volumeLabel, int optical,
                                 unsigned int plannedSizeLow, unsigned int plannedSizeHigh, ZrUdfContext** context)
{
    if (!context) return kInvalid;
    *context = nullptr;
    if (!outputName) return kInvalid;
    return GuardStatus([&] {
        return zr::CreateContext(outputName, volumeLabel, optical != 0, Join(plannedSizeLow, plannedSizeHigh), context);
    });
}

ZrUdfNode* __stdcall ZrUdfGeneratorMkDirEx(ZrUdfContext* context, ZrUdfNode* parent, const wchar_t* name,
                                           unsigned int nameLength, unsigned int timeLow, unsigned int timeHigh)
{
    if (!context || (!name && nameLength)) return nullptr;
    return Guard<ZrUdfNode*>(
        nullptr, [&] { return context->generator->AddDirectory(parent, name, nameLength, Join(timeLow, timeHigh)); });
}

ZrUdfNode* __stdcall ZrUdfGeneratorCreateFileEx(ZrUdfContext* context, ZrUdfNode* parent, const wchar_t* name,
                                                unsigned int nameLength, unsigned int accessTimeLow,
                                                unsigned int accessTimeHigh, unsigned int writeTimeLow,
                                                unsigned int writeTimeHigh)
{
    if (!context || (!name && nameLength)) return nullptr;
    return Guard<ZrUdfNode*>(nullptr, [&] {
        return context->generator->AddFile(parent, name, nameLength, Join(accessTimeLow, accessTimeHigh),
                                           Join(writeTimeLow, writeTimeHigh));
    });
}

unsigned long long __stdcall ZrUdfGeneratorEnforceVolumeSizeEx(ZrUdfContext* context, unsigned int sizeLow,
                                                               unsigned int sizeHigh)
{
    if (!context) return 0;
    return context->generator->EnforceVolumeSize(Join(sizeLow, sizeHigh));
}

unsigned long long __stdcall ZrUdfGeneratorGetOverheadEx(ZrUdfContext* context)
{
    return context ? context->generator->GetOverhead() : 0;
}

int __stdcall ZrUdfWriteTheFile(const wchar_t* sourcePath, ZrUdfContext* context, ZrUdfNode* file)
{
    if (!context || !sourcePath) return kInvalid;
    return GuardStatus([&] { return zr::WriteTheFile(sourcePath, *context, file); });
}

unsigned long long __stdcall ZrUdfGeneratorGetFlushSizeEx(ZrUdfContext* context)
{
    return context ? context->generator->GetFlushSize() : 0;
}

int __stdcall ZrUdfGeneratorFlushEx(ZrUdfContext* context)
{
    if (!context) return kInvalid;
    return GuardStatus([&] { return context->generator->Flush(); });
}

unsigned long long __stdcall ZrUdfGetBytesWritten(ZrUdfContext* context)
{
    return context ? context->bytesWritten : 0;
}

unsigned int __stdcall ZrUdfGetMediaSize(ZrUdfContext* context)
{
    return context ? context->mediaSize : 0;
}

const wchar_t* __stdcall ZrUdfGetWriterName(ZrUdfContext* context)
{
    return context ? context->writerName.c_str() : nullptr;
}

// The context knows its own output, so a wrong optical flag cannot make it treat a file as a drive.
int __stdcall ZrUdfContextDestroy(ZrUdfContext* context, int, int abortWrite)
{
    if (!context) return kInvalid;
    return GuardStatus([&] { return zr::DestroyContext(context, abortWrite != 0); });
}

}  // extern "C"
