// Conversions for the texts that our programs write to streams, files and the network: wide text to
// UTF-8 and back, and Windows line ends.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwell {

inline std::string ToUtf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int units = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

inline std::wstring FromUtf8(const std::string& bytes)
{
    if (bytes.empty()) return {};
    const int units = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), units, nullptr, 0);
    if (size <= 0) return {};
    std::wstring text(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), units, &text[0], size);
    return text;
}

// Every line feed that no carriage return precedes becomes CR LF, as a Windows program's text-mode
// stream writes it; a CR LF already in the text, such as the one that ends a system message, stays.
inline std::wstring WithCrLf(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

}  // namespace tarnwell
