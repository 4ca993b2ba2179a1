#include "context.h"

#include <cwchar>
#include <new>

namespace zr {

namespace {

Status ImageFileSink(void* user, const void* data, std::uint64_t length)
{
    // Every call carries at most one buffer of data; the file takes no zero runs.
    if (!data) return -87;
    const Status status = WriteFileData(static_cast<FileHandle*>(user)->get(), data, static_cast<DWORD>(length));
    if (status) Report(L"Output file write error %d\n", status);
    return status;
}

udf::UdfGeneratorParams FileParams(ZrUdfContext& context)
{
    udf::UdfGeneratorParams params{};
    params.sink = ImageFileSink;
    params.sinkUser = &context.output;
    params.bufferSize = kStagingSize;
    return params;
}

}  // namespace

Status CreateContext(const wchar_t* outputName, const wchar_t* label, bool optical, std::uint64_t plannedSize,
                     ZrUdfContext** result)
{
    *result = nullptr;
    std::unique_ptr<ZrUdfContext> context(new (std::nothrow) ZrUdfContext);
    if (!context) return kCreateFailed;
    context->staging = VirtualMemory(context->stagingSize);
    if (!context->staging) {
        Report(L"Out of memory allocating the temporary data buffer\n");
        return kCreateFailed;
    }
    Status mediaStatus = 0;
    udf::UdfGeneratorParams params{};
    if (optical) {
        if (Status status = OpenOpticalOutput(*context, outputName, plannedSize, &mediaStatus)) return status;
        UseOpticalSink(*context, params);
    } else {
        if (Status status = CreateFileForWrite(outputName, true, context->output.receive())) return status;
        params = FileParams(*context);
    }
    context->label = DuplicateText(label ? label : L"");
    if (!context->label) return kCreateFailed;
    params.label = context->label.get();
    params.labelLength = static_cast<std::uint32_t>(std::wcslen(context->label.get()));
    params.blockSize = kBlockSize;
    params.bufferAlignment = kBlockSize;
    context->generator = udf::UdfGenerator::CreateGenerator(params);
    if (!context->generator) return kCreateFailed;
    *result = context.release();
    return mediaStatus;
}

Status DestroyContext(ZrUdfContext* context, bool abortWrite)
{
    std::unique_ptr<ZrUdfContext> owned(context);
    owned->generator.reset();
    owned->label.reset();
    return owned->drive ? FinishOpticalOutput(*owned, abortWrite) : 0;
}

}  // namespace zr
