// Adds the DER certificate named on the command line to the machine's Root store, so that the test
// peer's certificates chain to a trusted root. Exit code 0 on success.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <vector>

#include "owner.h"

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 2;
    std::vector<BYTE> der;
    DWORD read = 0;
    BOOL ok = FALSE;
    {
        tarnwell::KernelHandle file(
            CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file) return 3;
        der.resize(GetFileSize(file.get(), nullptr));
        ok = ReadFile(file.get(), der.data(), static_cast<DWORD>(der.size()), &read, nullptr);
    }
    if (!ok || read != der.size()) return 3;
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
    if (!store) return 4;
    ok = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                                          CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    if (!ok) std::fprintf(stderr, "adding the root failed: %lu\n", GetLastError());
    return ok ? 0 : 5;
}
