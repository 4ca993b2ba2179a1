// Everything zridxgen prints goes to standard output: the usage text, what "-v" asks for, and each
// error text followed by its status and the status's system message.
#pragma once

#include "zr_win32.h"

#include <windows.h>

#include <string>

namespace zridxgen {

// The exit codes.
constexpr int kSuccess = 0;  // also: the index file was written
constexpr int kRefused = -1;
constexpr int kOperationFailed = -2;
constexpr int kOutOfMemory = -3;
constexpr int kBadGuid = -31;

// printf to standard output.
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "(status text)\n" after a message that ends in a blank.
void PrintStatus(zr::Status status);
// A path or name in the system code page, for the messages.
std::string Narrow(const std::wstring& text);
// The usual braced text form of a GUID.
std::string GuidText(const GUID& guid);

}  // namespace zridxgen
