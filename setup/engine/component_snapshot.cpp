// SNAPSHOT: the snapshot driver, installed by its own installer from Vista on and by hand before.
#include "files.h"
#include "process.h"
#include "product.h"
#include "registry.h"
#include "steps.h"

void InstallSnapshot(EngineRun& run)
{
    if (run.Omitted(L"SNAPSHOT") || !Enter(run.targetDir)) return;
    InstallComponent(run, L"SNAPSHOT", run.targetDir);
    if (Enter(run.PlatformFolder())) {
        if (!run.system.BeforeVista()) {
            const REGSAM view = run.Wow64() ? KEY_WOW64_64KEY : 0;
            const std::wstring key = kUninstallRoot + std::wstring(SnapshotDriverCode);
            lReg::CreateKey(HKEY_LOCAL_MACHINE, key.c_str(), view);
            lReg::WriteString(HKEY_LOCAL_MACHINE, key.c_str(), L"InstallLocation", run.targetDir, view);
            RunLocal(L"orvinst.exe orvvsm.inf");
        } else if (Enter(L"Non-PnP")) {
            {
                lRedirectionOff off(run.system, run.Wow64());
                MOVE_FILE(L".", run.driverDir, L"orvvsm.sys", MOVEFILE_COPY_ALLOWED);
            }
            Run(L"regedit.exe /s /q orvvsm.reg");
        }
    }
    lReg::Delete(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Services\\orvvsm\\Group");
    if (!Enter(run.targetDir)) return;
    DELETE_FILE(L"ORVCert.reg");
    RemoveEach({L"x86", L"x64"});
}

void UninstallSnapshot(EngineRun& run)
{
    if (run.Omitted(L"SNAPSHOT")) return;
    if (!run.system.BeforeVista()) {
        if (!run.Has(L"MODIFY", L"TRUE") && Enter(run.targetDir)) RunLocal(L"orvinst.exe -u");
        return;
    }
    lService::Stop(L"orvvsm");
    {
        lRedirectionOff off(run.system, run.Wow64());
        DeleteFileW((run.driverDir + L"\\orvvsm.sys").c_str());
    }
    DeleteKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\services\\orvvsm");
    DeleteKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\System\\orvvsm");
}
