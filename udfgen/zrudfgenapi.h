/* zrudfgenapi: builds a read-only UDF 1.02 image of a tree of directories and files and writes it
 * into an image file or onto a recordable optical disc.
 *
 * Every function uses the standard Windows calling convention and is exported under its plain name;
 * a MinGW caller links an import library made from the decorated names with the decoration killed
 * (dlltool -k), which the build provides as zrudfgenapi_import.
 * Texts are UTF-16. Times are Windows file times (100-nanosecond intervals since 1601-01-01 UTC)
 * passed as two halves, low half first; 0 means the current time. Statuses are 0 for success or a
 * negative number, nearly always a negated Win32 error code (-2 not found, -5 access denied,
 * -87 a call out of order or with an unusable argument, -112 no room left; unlisted errors give -31);
 * ZrUdfContextCreate gives -2 for the failures that it reports itself, and optical statuses of -23
 * mean that the drive's failure was already reported. Messages go to the standard error stream.
 *
 * A caller uses a context in this order, from one thread at a time:
 *  1. ZrUdfContextCreate.
 *  2. ZrUdfGeneratorMkDirEx and ZrUdfGeneratorCreateFileEx, parents before children; a node's name
 *     and place are final when it is made. Nodes live until the context is destroyed.
 *  3. Optionally ZrUdfGeneratorGetOverheadEx and ZrUdfGeneratorEnforceVolumeSizeEx, after the last
 *     node and before the first file is written; no node can be added afterwards.
 *  4. ZrUdfWriteTheFile once for each file node, one file at a time, in the order in which the data
 *     is to lie in the image. ZrUdfGetBytesWritten and ZrUdfGeneratorGetFlushSizeEx tell progress.
 *  5. ZrUdfGeneratorFlushEx once.
 *  6. ZrUdfContextDestroy, at any step; an unflushed image file stays incomplete, an unflushed disc
 *     is finished or abandoned as the abort flag says.
 * A call that would corrupt the image is refused (-87 or a null node) and writes nothing.
 */
#ifndef ZRUDFGENAPI_H
#define ZRUDFGENAPI_H

#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library's own build exports the plain names through its module definition. */
#ifdef ZRUDFGENAPI_BUILD
#define ZRUDFGENAPI
#else
#define ZRUDFGENAPI __declspec(dllimport)
#endif

typedef struct ZrUdfContext ZrUdfContext;
typedef struct ZrUdfNode ZrUdfNode;

/* Creates a context that writes a new image file named `outputName` (an existing one is replaced),
 * or, with `optical` non-zero, opens the drive of that name and prepares its medium for an image of
 * the planned size. On failure `*context` is null. An optical context whose medium could not be
 * prepared is still made: the function returns the medium's status and the context must be
 * destroyed. */
ZRUDFGENAPI int __stdcall ZrUdfContextCreate(const wchar_t* outputName, const wchar_t* volumeLabel, int optical,
                                             unsigned int plannedSizeLow, unsigned int plannedSizeHigh,
                                             ZrUdfContext** context);

/* Adds a directory or file under `parent` (a directory node; null for the root). The name is
 * `nameLength` code units and is taken as given; a name too long for the format is cut, keeping a
 * short extension. Null when memory is short, the parent is a file, or nodes can no longer be
 * added. */
ZRUDFGENAPI ZrUdfNode* __stdcall ZrUdfGeneratorMkDirEx(ZrUdfContext* context, ZrUdfNode* parent, const wchar_t* name,
                                                       unsigned int nameLength, unsigned int timeLow,
                                                       unsigned int timeHigh);
ZRUDFGENAPI ZrUdfNode* __stdcall ZrUdfGeneratorCreateFileEx(ZrUdfContext* context, ZrUdfNode* parent,
                                                            const wchar_t* name, unsigned int nameLength,
                                                            unsigned int accessTimeLow, unsigned int accessTimeHigh,
                                                            unsigned int writeTimeLow, unsigned int writeTimeHigh);

/* Makes the image exactly `size` bytes (rounded down to 2048) for the present tree, and returns the
 * image offset that file data may not pass; writing past it gives -112. 0 when the size is below
 * 2048 (the image keeps its natural size), or when it cannot hold the tree's overhead or comes after
 * data was written: the writes and the flush that follow then fail. */
ZRUDFGENAPI unsigned long long __stdcall ZrUdfGeneratorEnforceVolumeSizeEx(ZrUdfContext* context, unsigned int sizeLow,
                                                                           unsigned int sizeHigh);
/* Bytes of volume structures and metadata of the present tree: the image's size is this plus each
 * file's data rounded up to 2048 bytes. */
ZRUDFGENAPI unsigned long long __stdcall ZrUdfGeneratorGetOverheadEx(ZrUdfContext* context);

/* Copies the file at `sourcePath` into the image as the data of `file`, and closes the node. After
 * a failure the node stays open and the context can only be destroyed. */
ZRUDFGENAPI int __stdcall ZrUdfWriteTheFile(const wchar_t* sourcePath, ZrUdfContext* context, ZrUdfNode* file);

/* Bytes that ZrUdfGeneratorFlushEx will still write after the data written so far (not counting the
 * first 257 blocks when no file data was ever written). */
ZRUDFGENAPI unsigned long long __stdcall ZrUdfGeneratorGetFlushSizeEx(ZrUdfContext* context);
/* Writes the directories and volume structures that complete the image. */
ZRUDFGENAPI int __stdcall ZrUdfGeneratorFlushEx(ZrUdfContext* context);

/* Bytes of source files handed to the image so far. */
ZRUDFGENAPI unsigned long long __stdcall ZrUdfGetBytesWritten(ZrUdfContext* context);
/* Optical contexts: the medium's free space in units of 1,048,576 bytes, and the drive's name (valid
 * until the context is destroyed; empty until the drive reports it). */
ZRUDFGENAPI unsigned int __stdcall ZrUdfGetMediaSize(ZrUdfContext* context);
ZRUDFGENAPI const wchar_t* __stdcall ZrUdfGetWriterName(ZrUdfContext* context);

/* Frees the context. `optical` is the value given at creation. An image file is closed and left in
 * place; a disc is finished, or abandoned when `abortWrite` is non-zero (which always returns 0). */
ZRUDFGENAPI int __stdcall ZrUdfContextDestroy(ZrUdfContext* context, int optical, int abortWrite);

#ifdef __cplusplus
}
#endif

#endif
