// CONSOLE: the management console, its start-menu shortcut and the service's type library.
#include "files.h"
#include "process.h"
#include "registry.h"
#include "sres.h"
#include "steps.h"

namespace {

// The maker's product page for its image-management product.
constexpr wchar_t kCorvathHomePage[] = L"https://www.orvenda.com/products/corvath";

void MakeConsoleShortcut(EngineRun& run)
{
    const std::wstring console = run.targetDir + L"\\Tarnwell.exe";
    if (!run.system.BeforeVista()) {
        const std::wstring command =
            L"cscript.exe //B //E:vbscript mkshortcut.vbs /target:" + Quoted(console) + L" /shortcut:Tarnwell";
        Run(command);
        lLog::Write(command);
        MOVE_FILE(L".", run.startMenu, L"Tarnwell.lnk", MOVEFILE_COPY_ALLOWED);
    } else if (Enter(run.startMenu)) {
        WriteInternetShortcut(L"Tarnwell.url", console);
    }
}

}  // namespace

void InstallConsole(EngineRun& run)
{
    if (run.Omitted(L"CONSOLE")) return;
    lProc::Kill(L"Tarnwell.exe");
    if (!Enter(run.targetDir)) return;
    DELETE_FILE(L"TarnwellLOC.dll");
    InstallComponent(run, L"CONSOLE", run.targetDir);
    MOVE_FILE(L"sres", L".", L"Tarnwell_" + run.Language() + L".sres", MOVEFILE_COPY_ALLOWED);
    REMOVE_DIRECTORY(L"sres");
    RunLocal(L"regtlibv12.exe _TarnwellSvc.tlb");
    CREATE_DIRECTORY(run.startMenu);
    MakeConsoleShortcut(run);
    if (!FILE_EXISTS(run.programFiles + L"\\Orvenda\\Corvath\\Corvath.exe") && Enter(run.startMenu)) {
        lLog::Write(L"[InternetShortcut]", L"Corvath HomePage.url");
        lLog::Write(std::wstring(L"URL=") + kCorvathHomePage, L"Corvath HomePage.url");
    }
    if (run.Omitted(L"AGENT")) {
        for (const wchar_t* key :
             {L"SOFTWARE\\Mirelith", L"SOFTWARE\\Mirelith\\Tarnwell", L"SOFTWARE\\Mirelith\\Tarnwell\\nodes"})
            lReg::CreateKey(HKEY_LOCAL_MACHINE, key);
        lReg::WriteDword(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Mirelith\\Tarnwell\\nodes", L"DontReviveLocal", 1);
    }
    if (Enter(run.targetDir)) DeleteEach({L"mkshortcut.vbs", L"regtlibv12.exe"});
}

void UninstallConsole(EngineRun& run)
{
    if (run.Omitted(L"CONSOLE")) return;
    if (Enter(run.targetDir)) {
        DeleteEach(L"Tarnwell", kStringFileSuffixes);
        DeleteEach(L"Glasswick", kStringFileSuffixes);
        DeleteEach({L"Tarnwell.exe", L"Glasswick.exe", L"_TarnwellSvc.tlb", L"regtlibv12.exe", L"mkshortcut.vbs",
                    L"zrpushapi.dll", L"zrpushsvc.exe"});
    }
    if (Enter(run.startMenu)) {
        DeleteEach({L"Tarnwell.lnk", L"Tarnwell.url", L"Corvath HomePage.url"});
        DELETE_ON_REBOOT(run.startMenu);
    }
    if (!run.Has(L"MODIFY", L"TRUE")) lReg::Delete(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Mirelith");
}
