// Benchmark: operations through the library against bare WinHTTP posts of the same bytes whose replies
// are loaded by the XML parser, on one TLS connection each; prints the time ratio and the change of
// memory and handle counts. With TARNWELL_BENCH_QUICK=1 in the environment, 20 operations each
// show that the benchmark works, and the ratio is printed without its limit.
#include <windows.h>
#include <msxml2.h>
#include <psapi.h>
#include <winhttp.h>

#include <cstdio>
#include <string>

#include "nimbrel.h"
#include "peer_client.h"
#include "winhttp_owner.h"

namespace {

constexpr int kFullOperations = 1000;
constexpr int kQuickOperations = 20;

const CLSID kDomDocument = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID kDomDocumentInterface = {0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

const wchar_t kRequest[] =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><xs:hxm xmlns:xs=\"http://www.halvio.com/protocol/transaction/"
    L"HXMSchema-0.9\" xmlns=\"urn:mardeck:nas:halviod\" src=\"Skarrow_API\" dst=\"nas\"><xs:transaction "
    L"id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Email\"><Email><Subject>s</Subject><Body>b"
    L"</Body><Priority>p</Priority></Email></xs:add></xs:transaction></xs:hxm>";

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return double(to.QuadPart - from.QuadPart) / double(f.QuadPart);
}

void Usage(SIZE_T& memory, DWORD& handles)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    memory = counters.PagefileUsage;
    // Wine's GetProcessHandleCount always gives 0, so the open handles are counted by trying values.
    handles = 0;
    for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++handles;
    }
}

bool BarePost(HINTERNET connection, const std::string& body)
{
    tarnwell::InternetHandle owned(WinHttpOpenRequest(connection, L"POST", L"/dbbroker", nullptr, WINHTTP_NO_REFERER,
                                                      WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE));
    HINTERNET request = owned.get();
    WinHttpSetCredentials(request, WINHTTP_AUTH_TARGET_SERVER, WINHTTP_AUTH_SCHEME_BASIC, L"admin", L"nas-pass",
                          nullptr);
    std::wstring headers =
        L"Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\nAccept: */*\r\nAccept-Language: "
        L"en-US\r\nAccept-Encoding: gzip, deflate\r\nDNT: 1\r\n";
    WinHttpAddRequestHeaders(request, headers.c_str(), static_cast<DWORD>(-1), WINHTTP_ADDREQ_FLAG_ADD);
    DWORD size = static_cast<DWORD>(body.size());
    bool ok = WinHttpSendRequest(request, nullptr, 0, const_cast<char*>(body.data()), size, size, 0) &&
              WinHttpReceiveResponse(request, nullptr);
    std::string reply;
    for (DWORD available = 0; ok && WinHttpQueryDataAvailable(request, &available) && available;) {
        std::string chunk(available, '\0');
        DWORD read = 0;
        if (!WinHttpReadData(request, &chunk[0], available, &read) || read == 0) break;
        reply.append(chunk, 0, read);
    }
    owned.reset();
    std::wstring text(reply.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, reply.data(), static_cast<int>(reply.size()), &text[0],
                                    static_cast<int>(text.size())));
    IXMLDOMDocument* document = nullptr;
    if (FAILED(CoCreateInstance(kDomDocument, nullptr, CLSCTX_INPROC_SERVER, kDomDocumentInterface,
                                reinterpret_cast<void**>(&document))))
        return false;
    BSTR xml = SysAllocString(text.c_str());
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(xml, &loaded);
    SysFreeString(xml);
    document->Release();
    return ok && loaded;
}

}  // namespace

int main()
{
    const bool quick = nastest::Env(L"TARNWELL_BENCH_QUICK") == L"1";
    const int operations = quick ? kQuickOperations : kFullOperations;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    std::wstring host = nastest::Env(L"NAS_HOST");
    NASSession session = nullptr;
    if (LogIn(host.c_str(), L"admin", L"nas-pass", &session) != 0) return 1;
    SendEmail(session, L"s", L"b", L"p");  // warm both paths before measuring
    SIZE_T memoryBefore, memoryAfter;
    DWORD handlesBefore, handlesAfter;
    Usage(memoryBefore, handlesBefore);
    std::string connectionsBefore = nastest::ReadFileBytes(nastest::Spool() + L"\\connections");
    LARGE_INTEGER t0, t1, t2;
    QueryPerformanceCounter(&t0);
    int failures = 0;
    for (int i = 0; i < operations; ++i) failures += SendEmail(session, L"s", L"b", L"p") != 0;
    QueryPerformanceCounter(&t1);
    Usage(memoryAfter, handlesAfter);
    std::string connectionsAfterLibrary = nastest::ReadFileBytes(nastest::Spool() + L"\\connections");
    LogOut(session);

    tarnwell::InternetHandle internet(WinHttpOpen(L"bench", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, 0));
    tarnwell::InternetHandle connection(WinHttpConnect(internet.get(), host.c_str(), INTERNET_DEFAULT_HTTPS_PORT, 0));
    std::string body = nastest::Utf8(kRequest);
    BarePost(connection.get(), body);
    LARGE_INTEGER b0;
    QueryPerformanceCounter(&b0);
    for (int i = 0; i < operations; ++i) failures += !BarePost(connection.get(), body);
    QueryPerformanceCounter(&t2);
    connection.reset();
    internet.reset();

    double library = Seconds(t0, t1), bare = Seconds(b0, t2);
    std::printf("operations: %d through the library, %d bare; failures: %d\n", operations, operations, failures);
    std::printf("TLS connections the daemon had accepted: %s before the %d library operations, %s after them\n",
                connectionsBefore.c_str(), operations, connectionsAfterLibrary.c_str());
    std::printf("library %.3f s, bare %.3f s, ratio %.3f%s\n", library, bare, library / bare,
                quick ? "" : " (limit 1.3)");
    std::printf("memory %+ld KiB, handles %+ld over %d library operations\n",
                static_cast<long>((static_cast<long long>(memoryAfter) - static_cast<long long>(memoryBefore)) / 1024),
                static_cast<long>(handlesAfter) - static_cast<long>(handlesBefore), operations);
    CoUninitialize();
    return failures ? 1 : 0;
}
