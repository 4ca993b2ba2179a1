// Conversions between the library's UTF-16 texts and the UTF-8 bytes of the wire and the log.
#pragma once

#include <string>

namespace nimbrel {

std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& bytes);

}  // namespace nimbrel
