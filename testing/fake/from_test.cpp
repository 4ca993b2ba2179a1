#include "fake/from_test.h"

#include <windows.h>

#include <vector>

namespace tarnwell::testing {

std::wstring EnvironmentValue(const wchar_t* name)
{
    std::vector<wchar_t> value(GetEnvironmentVariableW(name, nullptr, 0) + 1);
    return std::wstring(value.data(), GetEnvironmentVariableW(name, value.data(), DWORD(value.size())));
}

void HoldWhileFileExists(const std::wstring& path)
{
    while (!path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) Sleep(20);
}

}  // namespace tarnwell::testing
