// The optional log file of the library: one per process, off until EnableLogFile names its file,
// emptied whenever it reaches its size limit. Every entry is an empty line, the local date and time
// and the message, in UTF-8 with CR LF line ends.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace nimbrel {

// Formats in the manner of wide printf (%s wide text, %p, %d, %lu, %lld) and writes one entry.
void LogPrintf(const wchar_t* format, ...);
// Writes the label, ", result: " and the thread's last system error.
void LogStep(const wchar_t* label);
// Writes one finished message as an entry; returns 0 when written, 1 when no file is open or the
// write failed.
int WriteLogLine(const std::wstring& message);
// The message of a format in the manner of wide printf, cut to fit `capacity` characters with its
// terminator; its buffer is only as large as the message.
std::wstring FormatLogText(const wchar_t* format, va_list args, size_t capacity);
// Whether a log file is open, so that a line that nobody would read need not be formatted.
bool LogIsOpen();
// Opens (truncating) the log file at `path`; a file that cannot be opened leaves the log closed.
void OpenLog(const wchar_t* path, int maxSize);

// A copy of `text` in which the content of every element named in `elements` is "********"; an
// element that the text leaves open hides the rest of it.
std::wstring MaskElements(const std::wstring& text, std::initializer_list<const wchar_t*> elements);

}  // namespace nimbrel
