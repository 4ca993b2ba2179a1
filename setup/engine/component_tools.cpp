// QUILLMARK, GLASSWICK and AMBERMOOR: the product's Python tools, each with its start-menu shortcut.
#include "files.h"
#include "process.h"
#include "registry.h"
#include "sres.h"
#include "steps.h"

namespace {

constexpr std::initializer_list<const wchar_t*> kPySideFiles = {
    L"pyside-python2.7.dll",   L"QtCore.pyd", L"QtCore4.dll", L"QtGui.pyd", L"QtGui4.dll",
    L"shiboken-python2.7.dll", L"__init__.py"};

bool RuntimeInstalled(const EngineRun& run)
{
    const std::wstring manifests = run.windowsDir + L"\\winsxs\\Manifests\\";
    return FILE_EXISTS(manifests +
                       L"x86_microsoft.vc90.crt_1fc8b3b9a1e18e3b_9.0.30729.6161_none_50934f2ebcb7eb57.manifest") &&
           FILE_EXISTS(manifests +
                       L"x86_microsoft.vc90.mfc_1fc8b3b9a1e18e3b_9.0.30729.6161_none_4bf7e3e2bf9ada4c.manifest");
}

// The console step makes the start-menu folder; without the console each tool makes it itself.
void WriteToolShortcut(const EngineRun& run, const wchar_t* file, const wchar_t* program)
{
    if (run.Omitted(L"CONSOLE")) CREATE_DIRECTORY(run.startMenu);
    if (Enter(run.startMenu)) WriteInternetShortcut(file, run.targetDir + L"\\" + program);
}

void RemovePySide(const EngineRun& run)
{
    if (!Enter(run.targetDir)) return;
    DeleteEach(kPySideFiles);
    REMOVE_DIRECTORY(L"PySide");
}

void RemoveToolShortcut(const EngineRun& run, const wchar_t* file)
{
    if (!Enter(run.startMenu)) return;
    DELETE_FILE(file);
    DELETE_ON_REBOOT(run.startMenu);
}

void WriteAmbermoorClasses(const std::wstring& t)
{
    const std::wstring icon = Quoted(t + L"\\Shield.ico");
    const std::wstring program = Quoted(t + L"\\Ambermoor.exe");
    const std::pair<const wchar_t*, std::pair<const wchar_t*, std::wstring>> rows[] = {
        {L"DefaultIcon", {nullptr, icon}},
        {L"shell\\Ambermoor\\command", {nullptr, program + L" \"%1\""}},
        {L"shell\\Ambermoor", {L"Icon", program}},
    };
    for (const auto& [subkey, value] : rows) {
        for (const wchar_t* image : {L"kqf.zrmntwiz\\", L"kqi.zrmntwiz\\"}) {
            const std::wstring key = L"SOFTWARE\\Classes\\" + std::wstring(image) + subkey;
            lReg::WriteString(HKEY_LOCAL_MACHINE, key.c_str(), value.first, value.second);
        }
    }
}

}  // namespace

void InstallQuillmark(EngineRun& run)
{
    if (run.Omitted(L"QUILLMARK") || run.system.WindowsTwoThousand() || !Enter(run.targetDir)) return;
    InstallComponent(run, L"QUILLMARK", run.targetDir);
    if (RuntimeInstalled(run)) {
        lLog::Write(L"VC90 redist already installed.");
    } else {
        RunLocal(L"vcredist_x86.exe /q");
        lLog::Write(RuntimeInstalled(run) ? L"Successfully installed VC90 redist."
                                          : L"Installation of VC90 redist failed.");
    }
    RunLocal(L"Quillmark.exe --startup manual install");
    DELETE_FILE(L"vcredist_x86.exe");
    WriteToolShortcut(run, L"Quillmark.url", L"Quillmark-Client.exe");
}

void InstallGlasswick(EngineRun& run)
{
    if (run.Omitted(L"GLASSWICK") || run.system.WindowsTwoThousand()) return;
    if (run.Omitted(L"CONSOLE")) CREATE_DIRECTORY(run.startMenu);
    if (Enter(run.targetDir)) InstallComponent(run, L"GLASSWICK", run.targetDir);
    if (Enter(run.startMenu)) WriteInternetShortcut(L"Glasswick.url", run.targetDir + L"\\Glasswick.exe");
}

void InstallAmbermoor(EngineRun& run)
{
    if (run.Omitted(L"AMBERMOOR") || !Enter(run.targetDir)) return;
    // The hive files of an earlier version.
    Run(L"cmd /c del /f /q *.hiv*");
    InstallComponent(run, L"AMBERMOOR", run.targetDir);
    MOVE_FILE(L"sres", L".", L"Ambermoor_" + run.Language() + L".sres", MOVEFILE_COPY_ALLOWED);
    REMOVE_DIRECTORY(L"sres");
    Run(L"regedit.exe /s /q right-click.reg");
    DELETE_FILE(L"right-click.reg");
    WriteAmbermoorClasses(run.targetDir);
    WriteToolShortcut(run, L"Ambermoor.url", L"Ambermoor.exe");
}

void UninstallAmbermoor(EngineRun& run)
{
    if (run.Omitted(L"AMBERMOOR")) return;
    if (Enter(run.targetDir)) {
        DeleteEach(L"Ambermoor", kStringFileSuffixes);
        RemoveEach({L"AmbermoorVBoxPlugin", L"AmbermoorSnapshotDriverPatch", L"Auto", L"load"});
        DeleteEach({L"Ambermoor.exe", L"zridxgen.exe", L"2195_All_D.7z", L"2600_All_D.7z", L"3790_All_D.7z",
                    L"6000_All_D.7z", L"7za.exe", L"DeveloperNotes_Ambermoor.txt", L"load", L"PreVistaPersonality.hiv",
                    L"PreVistaPersonalityNoSCSI.hiv", L"VistaPlusPersonality.hiv", L"VistaPlusPersonalityNoSCSI.hiv",
                    L"PreVistaPersonalityIHC.hiv", L"VistaPlusPersonalityIHC.hiv"});
    }
    RemoveToolShortcut(run, L"Ambermoor.url");
}

void UninstallQuillmark(EngineRun& run)
{
    if (run.Omitted(L"QUILLMARK")) return;
    if (Enter(run.targetDir)) {
        lProc::Kill(L"Quillmark-Client.exe");
        RunLocal(L"Quillmark.exe stop");
        RunLocal(L"Quillmark.exe remove");
        DeleteEach({L"Quillmark.exe", L"Quillmark.exe.manifest", L"Quillmark-Client.exe",
                    L"Quillmark-Client.exe.manifest", L"Quillmark.cfg", L"Quillmark.cfg.bak"});
        if (!run.Omitted(L"GLASSWICK")) RemovePySide(run);
        REMOVE_DIRECTORY(L"Logs\\Quillmark");
    }
    RemoveToolShortcut(run, L"Quillmark.url");
}

void UninstallGlasswick(EngineRun& run)
{
    if (run.Omitted(L"GLASSWICK")) return;
    if (Enter(run.targetDir)) {
        DeleteEach({L"Glasswick.exe", L"Glasswick.exe.manifest", L"zrudfgenapi.dll"});
        if (!run.Omitted(L"QUILLMARK")) RemovePySide(run);
    }
    RemoveToolShortcut(run, L"Glasswick.url");
}
