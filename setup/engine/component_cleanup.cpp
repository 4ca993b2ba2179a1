// What older layouts of the product left behind, removed before the components go in.
#include "files.h"
#include "process.h"
#include "product.h"
#include "registry.h"
#include "steps.h"

namespace {

constexpr const wchar_t* kLibraryBases[] = {L"Tarnwell", L"TarnwellSvc", L"ZRMntWiz", L"Ambermoor", L"Glasswick"};

bool SiblingProductInstalled()
{
    const std::wstring keys[] = {
        kUninstallRoot + std::wstring(SiblingProductCode1),
        kUninstallRoot + std::wstring(SiblingProductCode2),
        kUninstallRoot + std::wstring(SiblingProductCode3),
        L"SOFTWARE\\Orvenda\\Tessaly",
        L"SOFTWARE\\Wow6432Node\\Orvenda\\Tessaly",
        L"SOFTWARE\\Orvenda\\Ulmo",
        L"SOFTWARE\\Wow6432Node\\Orvenda\\Ulmo",
        L"SOFTWARE\\Orvenda\\Norrix",
        L"SOFTWARE\\Wow6432Node\\Orvenda\\Norrix",
    };
    for (const std::wstring& key : keys) {
        if (lReg::Exists(HKEY_LOCAL_MACHINE, key.c_str())) return true;
    }
    return false;
}

void DisableConflictingDriver(const std::wstring& driver)
{
    const std::wstring key = L"SYSTEM\\CurrentControlSet\\Services\\" + driver;
    if (!lReg::Exists(HKEY_LOCAL_MACHINE, key.c_str())) return;
    lReg::WriteDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Start", 4);
    lLog::Write(L"Acronis TrueImage component " + driver + L".sys disabled.");
}

void CleanStartMenus(const EngineRun& run)
{
    if (!SiblingProductInstalled()) {
        REMOVE_DIRECTORY(run.oldStartMenu);
        REMOVE_DIRECTORY(run.startMenu);
        return;
    }
    // A sibling product shares the folders: only our shortcuts go, the folders when empty.
    DeleteEach(run.oldStartMenu, {L"\\Corvath HomePage.url", L"\\Glasswick.lnk", L"\\Tarnwell Desktop.lnk",
                                  L"\\Tarnwell Server.lnk", L"\\Tarnwell SBS.lnk", L"\\Ambermoor.lnk"});
    DELETE_ON_REBOOT(run.oldStartMenu);
    DeleteEach(run.startMenu, {L"\\Corvath HomePage.url", L"\\Quillmark.url", L"\\Glasswick.url", L"\\Tarnwell.lnk",
                               L"\\Ambermoor.url"});
    DELETE_ON_REBOOT(run.startMenu);
}

}  // namespace

void InstallCleanUp(EngineRun& run)
{
    if (run.Has(L"FORCE", L"Yes")) {
        for (const wchar_t* driver : kConflictingDrivers) DisableConflictingDriver(driver);
    }
    CleanStartMenus(run);
    const bool inTarget = Enter(run.targetDir);
    if (inTarget) {
        RemoveEach({L"SupportOnly", L"AmbermoorSnapshotDriverPatch", L"Installers"});
        for (const wchar_t* name : {L"Readme.txt", L"Shield.ico", L"SMTPSend.exe", L"SSLlicense.txt", L"ZRMountAPI.dll",
                                    L"Tarnwell.chm", L"orvinst.exe", L"orv.log", L"load", L"EULA.rtf", L"EULA.doc"})
            DeleteFileW(name);
    }
    lService::Stop(L"QUORLVSS");
    if (run.Wow64()) {
        if (inTarget) RunLocal(L"vssins64.exe /u");
        lReg::Delete(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\services\\VSSINS64");
    }
    if (inTarget) DELETE_FILE(L"vssins64.exe");
    lProc::Kill(L"Tarnwell.exe");
    if (!inTarget || !Enter(run.targetDir)) return;
    for (const wchar_t* base : kLibraryBases) {
        DeleteEach(base, {L"LOC.dll", L"DEU.dll", L"ESP.dll", L"FRA.dll", L"ITA.dll", L"JPN.dll", L"PTB.dll",
                          L"PTG.dll", L"RUS.dll", L"SWE.dll", L"TRK.dll"});
    }
    for (const wchar_t* base : kLibraryBases) {
        DeleteEach(base, {L"_cs.sres", L"_de.sres", L"_en.sres", L"_es.sres", L"_fr.sres", L"_it.sres", L"_ja.sres",
                          L"_ko.sres", L"_pl.sres", L"_pt-PT.sres", L"_tr.sres", L"_zh-CN.sres", L"_zh-TW.sres"});
    }
}
