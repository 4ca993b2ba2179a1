// The frame that every NAS operation runs in: the body writes its entry line, sends one request and
// reads the reply into a record, and writes its exit line; the two handlers turn exceptions into a
// result with its line, so that no exception leaves an export.
#pragma once

#include <cstdint>
#include <string>

#include "cnasclient.h"
#include "hr_error.h"
#include "log.h"
#include "reply.h"
#include "requests.h"

// The exports that keep C++ names are defined under these and named in the module definition.
extern "C" {
void* __cdecl NimbrelInitialize();
int64_t __cdecl NimbrelUnInitialize(void* session);
int64_t __cdecl NimbrelSetKeepAliveCounter(void* session, const wchar_t* share, const wchar_t* volume,
                                           const wchar_t* app, int flag);
}

namespace nimbrel {

constexpr int64_t kInvalidArg = static_cast<int32_t>(E_INVALIDARG);
constexpr int64_t kFail = static_cast<int32_t>(E_FAIL);

inline Cnasclient* Client(NASSession session)
{
    return static_cast<Cnasclient*>(session);
}

// The lines of the two handlers; `withSession` tells whether they show the session before the result.
struct HandlerLines {
    const wchar_t* error;
    const wchar_t* unhandled;
    bool withSession = true;
};

// Sends `request` on the session and reads the reply into `record`. 0 means the NAS accepted it;
// otherwise the transport error, the NAS's error code, or the loader's value when there is no code.
int64_t Transact(NASSession session, const std::wstring& request, Base& record);

// The handler of any exception but hr_error: writes the unhandled line and returns the result as it
// stood, or `code` when the operation had not set one, so that it never reports success.
int64_t Unhandled(NASSession session, const HandlerLines& lines, int64_t result, HRESULT code);

template <typename Body>
int64_t Frame(NASSession session, const HandlerLines& lines, Body body)
{
    int64_t result = 0;
    try {
        body(result);
    } catch (const hr_error& e) {
        result = e.code();
        try {
            if (lines.withSession)
                LogPrintf(lines.error, session, result);
            else
                LogPrintf(lines.error, result);
        } catch (...) {
        }
    } catch (const ReaderError& e) {
        result = Unhandled(session, lines, result, e.code());
    } catch (...) {
        result = Unhandled(session, lines, result, E_FAIL);
    }
    return result;
}

inline std::wstring Text(const wchar_t* text)
{
    return text ? text : L"";
}
inline std::wstring Flag(int value)
{
    return value == 1 ? L"1" : L"0";
}
// The NAS reads every number of a request as signed 32-bit.
inline std::wstring Number(int32_t value)
{
    return std::to_wstring(value);
}

}  // namespace nimbrel
