// The one form in which every failed check is written to standard error: a blank line, then
// "(line)expression:  message". Line numbers and expression texts name the check that failed.
#pragma once

#include <windows.h>

#include <string>

namespace lError {

// The system's message text for `code`, ending in CR LF; empty when the system has none.
std::wstring MessageText(DWORD code);
// The system's message text for `code`.
void Report(const std::wstring& expression, DWORD code, int line);
void ReportText(const std::wstring& expression, const std::wstring& message, int line);
void ReportValue(const std::wstring& expression, long value, int line);

}  // namespace lError
// Writes `text` to standard output or standard error as UTF-8 with Windows line ends, unbuffered. The
// thread's last error is as before: a report never changes the error that its caller returns.
void WriteStream(DWORD which, const std::wstring& text);
