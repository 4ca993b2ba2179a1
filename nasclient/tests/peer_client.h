// What the library's tests share: the daemon's addresses and spool, and a logged-in session.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nimbrel.h"

namespace nastest {

std::wstring Env(const wchar_t* name);
std::wstring Spool();
// The number of requests the daemon has received so far.
int RequestCount();
// The body of request `number` (counted from 1), as the daemon received it.
std::string Body(int number);
std::string Head(int number);
// The next answer of the daemon: HTTP status and body; with `length`, the body repeated until that many
// bytes have gone.
void InjectFault(int status, const std::string& body, size_t length = 0);
std::string Utf8(const std::wstring& text);
std::string ReadFileBytes(const std::wstring& path);

// The exports under their decorated names, as a caller of any compiler reaches them.
int64_t CallSetKeepAliveCounter(void* session, const wchar_t* share, const wchar_t* volume, const wchar_t* app,
                                int flag);
void* CallInitialize();
int64_t CallUnInitialize(void* session);

constexpr int64_t kInvalidArg = static_cast<int32_t>(E_INVALIDARG);
constexpr int64_t kFail = static_cast<int32_t>(E_FAIL);

class LoggedIn : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    NASSession session = nullptr;
};

}  // namespace nastest
