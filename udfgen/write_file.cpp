/*
 * Copies one source file into the image, one staging buffer at a time, and closes its node at the
 * end. Failures are reported here and returned at once, which leaves the node open.
 */
#include "context.h"

namespace zr {

Status WriteTheFile(const wchar_t* sourcePath, ZrUdfContext& context, ZrUdfNode* file)
{
    FileHandle source;
    // Opened unbuffered, so the staging buffer must be sector-aligned and its size a multiple of
    // the sector size.
    if (Status status = OpenFileForRead(sourcePath, true, source.receive())) {
        Report(L"Cannot open %ls (%d)\n", sourcePath, status);
        return status;
    }
    // An empty source still makes one write, which makes the node the open file so that it can be
    // closed.
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (Status status = ReadFileData(source.get(), context.staging.get(), context.stagingSize, &got)) {
            Report(L"Cannot read from %ls (%d)\n", sourcePath, status);
            return status;
        }
        // A source with data ends here, on its first empty read.
        if (got == 0 && !first) break;
        const Status status = context.generator->WriteNodeData(file, context.staging.get(), got);
        // Added before the status is checked, so a failed write counts as well.
        context.bytesWritten += got;
        if (status) {
            Report(L"Cannot write %ls to the UDF image (%d)\n", sourcePath, status);
            return status;
        }
        // Reached with 0 only for an empty source, after its single write of no bytes.
        if (got == 0) break;
    }
    const Status status = context.generator->CloseNodeFile(file);
    source.reset();
    if (status) {
        Report(L"Cannot close %ls in the UDF image (%d)\n", sourcePath, status);
        return status;
    }
    return 0;
}

}  // namespace zr
