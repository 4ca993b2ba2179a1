// DEFAULT: the product's shared programs and its Add/Remove Programs entry.
#include "files.h"
#include "product.h"
#include "registry.h"
#include "steps.h"

void InstallDefault(EngineRun& run)
{
    if (run.Omitted(L"DEFAULT")) return;
    if (run.system.BeforeVista()) {
        const BYTE off = 0;
        lReg::Write(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Services\\MSExchangeIS\\ParametersSystem",
                    L"Disable Exchange Writer", REG_BINARY, &off, 1);
    }
    if (!Enter(run.targetDir)) return;
    InstallComponent(run, L"DEFAULT", run.targetDir);
    DELETE_FILE(run.systemDir + L"\\orvsnap.dll");
    Run(L"regedit.exe /s /q ARP.reg");
    DELETE_FILE(L"ARP.reg");
    const std::wstring& t = run.targetDir;
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"InstallLocation", t},
        {L"InstallDir", t},
        {L"TargetDir", t},
        {L"UninstallString", t + L"\\Uninstall.exe"},
        {L"DisplayIcon", t + L"\\Shield.ico"},
        {L"InstallString", run.savedCommandLine},
    };
    for (const auto& [name, data] : values) lReg::WriteString(HKEY_LOCAL_MACHINE, kProductKey, name, data);
}

void UninstallDefault(EngineRun& run)
{
    if (run.Omitted(L"DEFAULT")) return;
    lReg::Delete(HKEY_LOCAL_MACHINE, kProductKey);
    if (!Enter(run.targetDir)) return;
    DeleteEach({L"zrrun.exe", L"image.exe", L"zrimageapi.dll", L"licenses.txt", L"zrtailck.exe", L"Ravelin.exe",
                L"Shield.ico", L"msvcp80.dll", L"orvsna64.dll", L"Microsoft.VC80.ATL.manifest", L"ATL80.dll",
                L"Microsoft.VC80.CRT.manifest", L"msvcr80.dll", L"Microsoft.VC80.MFC.manifest", L"mfc80u.dll",
                L"Microsoft.VC80.MFCLOC.manifest", L"mfc80LOC.dll", L"Orvenda Diagnostics.exe"});
    // The library lies in the install folder itself, and in "SnapShot" where an older layout put it.
    DELETE_FILE(run.targetDir + L"\\orvsnap.dll");
    DELETE_FILE(run.targetDir + L"\\SnapShot\\orvsnap.dll");
    REMOVE_DIRECTORY(run.targetDir + L"\\SnapShot");
    if (run.Has(L"MODIFY", L"TRUE")) return;
    RemoveEach({L"Jobs", L"Logs", L"tmp"});
    DeleteEach({L"installLog.txt", L"orvinst.exe"});
    if (FILE_EXISTS(L"Uninstall.exe")) DELETE_ON_REBOOT(run.targetDir + L"\\Uninstall.exe");
    if (FILE_EXISTS(run.targetDir)) DELETE_ON_REBOOT(run.targetDir);
    if (FILE_EXISTS(run.programFiles + L"\\Orvenda")) DELETE_ON_REBOOT(run.programFiles + L"\\Orvenda");
    for (const wchar_t* driver : kConflictingDrivers) {
        const std::wstring key = L"SYSTEM\\CurrentControlSet\\Services\\" + std::wstring(driver);
        if (lReg::Exists(HKEY_LOCAL_MACHINE, key.c_str()))
            lReg::WriteDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Start", 0);
    }
}
