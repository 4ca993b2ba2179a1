// QUORLVSS: the product's VSS provider service.
#include "files.h"
#include "process.h"
#include "steps.h"

void InstallQuorlvss(EngineRun& run)
{
    if (run.Omitted(L"QUORLVSS")) return;
    lService::Stop(L"QUORLVSS");
    DELETE_FILE(run.systemDir + L"\\quorlvss.exe");
    if (!Enter(run.targetDir)) return;
    InstallComponent(run, L"QUORLVSS", run.targetDir);
    if (Enter(run.PlatformFolder())) MOVE_FILE(L".", run.targetDir, L"quorlvss.exe", MOVEFILE_COPY_ALLOWED);
    if (!Enter(run.targetDir)) return;
    RunLocal(L"quorlvss /Service");
    lService::Start(L"QUORLVSS");
    RemoveEach({L"x64", L"x86"});
}

void UninstallQuorlvss(EngineRun& run)
{
    if (run.Omitted(L"QUORLVSS")) return;
    lService::Stop(L"QUORLVSS");
    if (Enter(run.targetDir)) RunLocal(L"quorlvss /Unregister");
    DeleteKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\services\\QUORLVSS");
    if (Enter(run.targetDir)) DELETE_FILE(L"quorlvss.exe");
}
