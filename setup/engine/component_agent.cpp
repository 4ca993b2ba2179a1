// AGENT: the backup service, re-registered with its saved configuration carried across.
#include "component.h"
#include "files.h"
#include "process.h"
#include "registry.h"
#include "sres.h"
#include "steps.h"

namespace {

constexpr wchar_t kServiceKey[] = L"SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc";
constexpr wchar_t kEventLogKey[] = L"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\TarnwellSvc";
constexpr wchar_t kBackupKey[] = L"SOFTWARE\\Mirelith\\BackupKey";

void SaveServiceConfiguration()
{
    if (!lReg::Exists(HKEY_LOCAL_MACHINE, kServiceKey)) {
        lLog::Write(
            L"Service configuration key HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc does not exist.");
        return;
    }
    lLog::Write(
        L"Service configuration key HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc exists. Attempting to "
        L"copy...");
    lLog::Write(lReg::CopyKey(HKEY_LOCAL_MACHINE, kServiceKey, kBackupKey)
                    ? L"Successfully copied HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc to "
                      L"HKLM\\SOFTWARE\\Mirelith\\BackupKey."
                    : L"Unable to copy HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc to "
                      L"HKLM\\SOFTWARE\\Mirelith\\BackupKey.");
}

// False when a saved copy exists and could not be put back; the copy must then stay.
bool RestoreServiceConfiguration()
{
    if (!lReg::Exists(HKEY_LOCAL_MACHINE, kBackupKey)) {
        lLog::Write(L"No copy of service key exists to restore.");
        return true;
    }
    lLog::Write(L"Copy of service key exists. Attempting to restore...");
    const bool restored = lReg::CopyKey(HKEY_LOCAL_MACHINE, kBackupKey, kServiceKey);
    lLog::Write(restored ? L"Successfully copied HKLM\\SOFTWARE\\Mirelith\\BackupKey to "
                           L"HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc."
                         : L"Unable to copy HKLM\\SOFTWARE\\Mirelith\\BackupKey to "
                           L"HKLM\\SYSTEM\\CurrentControlSet\\Services\\TarnwellSvc.");
    return restored;
}

void RemoveSavedConfiguration()
{
    if (!lReg::Exists(HKEY_LOCAL_MACHINE, kBackupKey)) {
        lLog::Write(L"Copy of service key does not exist.");
        return;
    }
    lLog::Write(L"Copy of service key exists. Attempting to delete...");
    lLog::Write(lReg::Delete(HKEY_LOCAL_MACHINE, kBackupKey)
                    ? L"Successfully deleted key HKLM\\SOFTWARE\\Mirelith\\BackupKey"
                    : L"Unable to delete key HKLM\\SOFTWARE\\Mirelith\\BackupKey");
}

void RegisterEventSource(const std::wstring& service)
{
    lReg::CreateKey(HKEY_LOCAL_MACHINE, kEventLogKey);
    lReg::Write(HKEY_LOCAL_MACHINE, kEventLogKey, L"EventMessageFile", REG_EXPAND_SZ, service.c_str(),
                DWORD((service.size() + 1) * 2));
    lReg::WriteDword(HKEY_LOCAL_MACHINE, kEventLogKey, L"TypesSupported", 7);
}

}  // namespace

void InstallAgent(EngineRun& run)
{
    if (run.Omitted(L"AGENT")) return;
    lService::Stop(L"TarnwellSvc");
    if (!Enter(run.targetDir)) return;
    InstallComponent(run, L"AGENT", run.targetDir);
    MOVE_FILE(L"sres", L".", L"TarnwellSvc_" + run.Language() + L".sres", MOVEFILE_COPY_ALLOWED);
    REMOVE_DIRECTORY(L"sres");
    SaveServiceConfiguration();
    lReg::WriteDword(HKEY_LOCAL_MACHINE, kServiceKey, L"Start", 4);
    Run(L"regedit.exe /s /q svcunreg.bin");
    DeleteKey(HKEY_LOCAL_MACHINE, kServiceKey);
    DeleteKey(HKEY_LOCAL_MACHINE, kEventLogKey);
    RunLocal(L"Ravelin.exe");
    RunLocal(L"TarnwellSvc.exe /regserver");
    RunLocal(L"TarnwellSvc.exe /service");
    RunLocal(L"TarnwellSvc.exe /lang " + run.Language());
    if (RestoreServiceConfiguration()) RemoveSavedConfiguration();
    const std::wstring service = run.targetDir + L"\\TarnwellSvc.exe";
    lLog::Write(L"Path for registering service:");
    lLog::Write(service);
    RegisterEventSource(service);
    lService::Start(L"TarnwellSvc");
    if (!Enter(run.targetDir)) return;
    if (run.Wow64() && Enter(L"x64")) {
        MOVE_FILE(L".", run.targetDir, L"zrsnap64.dll", MOVEFILE_COPY_ALLOWED);
        MOVE_FILE(L".", run.targetDir, L"zrvss64.exe", MOVEFILE_COPY_ALLOWED);
    }
    if (!Enter(run.targetDir)) return;
    RunLocal(L"zrvss64.exe /RegServer");
    REMOVE_DIRECTORY(L"x64");
}

void UninstallAgent(EngineRun& run)
{
    if (run.Omitted(L"AGENT")) return;
    if (!Enter(run.workDir)) return;
    // The console's registration tool and the service's type library, at hand in the work folder.
    InstallComponent(run, L"CONSOLE", run.workDir);
    MOVE_FILE(L".", run.targetDir, L"regtlibv12.exe", MOVEFILE_COPY_ALLOWED);
    lProc::Kill(L"Tarnwell.exe");
    lService::Stop(L"TarnwellSvc");
    if (run.Has(L"MODIFY", L"TRUE") && lReg::Exists(HKEY_LOCAL_MACHINE, kServiceKey))
        lReg::CopyKey(HKEY_LOCAL_MACHINE, kServiceKey, kBackupKey);
    // The installed programs do the unregistering, so they run with the install folder current.
    if (Enter(run.targetDir)) {
        RunLocal(L"TarnwellSvc.exe /unregserver");
        Run(L"regedit.exe /s /q svcunreg.bin");
    }
    DeleteKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\services\\TarnwellSvc");
    DeleteKey(HKEY_LOCAL_MACHINE, kEventLogKey);
    // The type library lies in the work folder; the tool itself was moved into the install folder.
    if (Enter(run.workDir)) Run(Quoted(run.targetDir + L"\\regtlibv12.exe") + L" -u _TarnwellSvc.tlb");
    if (Enter(run.targetDir)) Run(L"regsvr32.exe /s /u zrimgmnt.dll");
    if (!Enter(run.targetDir)) return;
    DeleteEach(L"TarnwellSvc", kStringFileSuffixes);
    RunLocal(L"zrvss64.exe /UnregServer");
    DeleteEach({L"zrsnap.dll", L"zrvhd.dll", L"svcunreg.bin", L"zrvss64.exe", L"zrsnap64.dll", L"msvcr71.dll",
                L"ssleay32.dll", L"vixDiskLib.dll", L"vixDiskLibVim.dll", L"SSLlicense.txt", L"restart.cmd",
                L"TarnwellSvc.exe", L"libeay32.dll", L"zrvhdx.dll", L"Nimbrel.dll", L"zrcommit.dll",
                L"DunmereTest.exe"});
}
