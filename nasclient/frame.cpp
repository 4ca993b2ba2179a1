#include "frame.h"

#include <cstdio>

namespace nimbrel {

int64_t Transact(NASSession session, const std::wstring& request, Base& record)
{
    Bstr reply;
    if (Client(session)->Send(L"POST", L"/dbbroker", request.c_str(), reply.receive()) != S_OK)
        return Client(session)->lastError();
    HRESULT r = LoadReply(reply.text(), record);
    if (r == S_OK) return 0;
    long long code = 0;
    if (swscanf(record.errorCode().c_str(), L"%I64d", &code) == 1 && code != 0) return code;
    // Without a code of the NAS's own the loader's value tells the failure, so it is never 0.
    return static_cast<int32_t>(r);
}

int64_t Unhandled(NASSession session, const HandlerLines& lines, int64_t result, HRESULT code)
{
    try {
        if (lines.withSession)
            LogPrintf(lines.unhandled, session);
        else
            LogPrintf(lines.unhandled);
    } catch (...) {
    }
    return result != 0 ? result : static_cast<int32_t>(code);
}

}  // namespace nimbrel
