// DEFAULT: the product's shared programs and its Add/Remove Programs entry.
#include "files.h"
#include "product.h"
#include "registry.h"
#include "steps.h"

#include <algorithm>
#include <vector>

namespace {

// Deletes the uninstall keys of the installations that the run found, but for the product's own
// when `keepProductKey`.
void DeleteEarlierKeys(const EngineRun& run, bool keepProductKey)
{
    for (const std::wstring& key : run.earlierKeys) {
        if (!(keepProductKey && key == kProductKey)) lReg::Delete(HKEY_LOCAL_MACHINE, key.c_str());
    }
}

void RemoveDefaultFiles(EngineRun& run)
{
    DeleteEach({L"zrrun.exe", L"image.exe", L"zrimageapi.dll", L"licenses.txt", L"zrtailck.exe", L"Ravelin.exe",
                L"Shield.ico", L"msvcp80.dll", L"orvsna64.dll", L"Microsoft.VC80.ATL.manifest", L"ATL80.dll",
                L"Microsoft.VC80.CRT.manifest", L"msvcr80.dll", L"Microsoft.VC80.MFC.manifest", L"mfc80u.dll",
                L"Microsoft.VC80.MFCLOC.manifest", L"mfc80LOC.dll", L"Orvenda Diagnostics.exe"});
    // The unpacker that the run wrote here goes before the entry does, not at the run's end: a run
    // stopped once the entry is gone would leave it, and with it the folder, for good.
    DELETE_FILE(L"WSC.exe");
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

}  // namespace

// From the run's first moment to its last an uninstall key names the install folder, so that a
// run that is stopped part-way and started again finds the same folder.
void InstallDefault(EngineRun& run)
{
    if (run.Omitted(L"DEFAULT")) {
        // Nothing takes their place, so they go where this step would have run.
        DeleteEarlierKeys(run, false);
        return;
    }
    if (run.system.BeforeVista()) {
        const BYTE off = 0;
        lReg::Write(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Services\\MSExchangeIS\\ParametersSystem",
                    L"Disable Exchange Writer", REG_BINARY, &off, 1);
    }
    if (!Enter(run.targetDir)) return;
    InstallComponent(run, L"DEFAULT", run.targetDir);
    DELETE_FILE(run.systemDir + L"\\orvsnap.dll");
    const std::wstring& t = run.targetDir;
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"InstallLocation", t},
        {L"InstallDir", t},
        {L"TargetDir", t},
        {L"UninstallString", t + L"\\Uninstall.exe"},
        {L"DisplayIcon", t + L"\\Shield.ico"},
        {L"InstallString", run.savedCommandLine},
    };
    // The entry is made afresh: an earlier one of this product keeps only the values written below,
    // and keeps them until they are.
    if (std::find(run.earlierKeys.begin(), run.earlierKeys.end(), kProductKey) != run.earlierKeys.end()) {
        std::vector<std::wstring> kept;
        for (const auto& value : values) kept.push_back(value.first);
        lReg::ClearKey(HKEY_LOCAL_MACHINE, kProductKey, kept);
    }
    Run(L"regedit.exe /s /q ARP.reg");
    DELETE_FILE(L"ARP.reg");
    for (const auto& [name, data] : values) lReg::WriteString(HKEY_LOCAL_MACHINE, kProductKey, name, data);
    DeleteEarlierKeys(run, true);
}

// The product's entry goes last, so that until every file of the product is deleted or scheduled
// an uninstall that is stopped can be run again.
void UninstallDefault(EngineRun& run)
{
    if (run.Omitted(L"DEFAULT")) return;
    if (Enter(run.targetDir)) RemoveDefaultFiles(run);
    lReg::Delete(HKEY_LOCAL_MACHINE, kProductKey);
}
