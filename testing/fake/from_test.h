// What the fakes loaded into a shipped program read from the test that started it: the environment
// it set, and a file by which it holds the program at a moment of the fake's.
#pragma once

#include <string>

namespace tarnwell::testing {

// The value of the program's environment variable `name`, empty when it is not set.
std::wstring EnvironmentValue(const wchar_t* name);

// Waits while the file at `path` exists: the test lets the program go on by removing it. Returns at
// once for an empty path.
void HoldWhileFileExists(const std::wstring& path);

}  // namespace tarnwell::testing
