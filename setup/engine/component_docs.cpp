// DOCS: the agreement and readme of the chosen language, and DIAGNOSTICS: the diagnostic tool.
#include "files.h"
#include "steps.h"

void InstallDocs(EngineRun& run)
{
    if (run.Omitted(L"DOCS") || !Enter(run.targetDir)) return;
    InstallComponent(run, L"DOCS", run.targetDir);
    const std::wstring language = run.Language();
    MOVE_FILE(L"EULA\\" + language, run.targetDir, L"EULA.htm", MOVEFILE_COPY_ALLOWED);
    MOVE_FILE(L"Readme\\" + language + L"\\Standard", run.targetDir, L"Readme.rtf", MOVEFILE_COPY_ALLOWED);
    RemoveEach({L"EULA", L"Readme"});
}

void UninstallDocs(EngineRun& run)
{
    if (run.Omitted(L"DOCS") || !Enter(run.targetDir)) return;
    DeleteEach({L"EULA.rtf", L"EULA.doc", L"EULA.htm", L"Readme.rtf"});
}

void InstallDiagnostics(EngineRun& run)
{
    if (!run.Has(L"ADD", L"DIAGNOSTICS") || !Enter(run.targetDir)) return;
    REMOVE_DIRECTORY(L"SupportOnly");
    InstallComponent(run, L"DIAGNOSTICS", run.targetDir);
}

void UninstallDiagnostics(EngineRun& run)
{
    if (run.Omitted(L"DIAGNOSTICS") || !Enter(run.targetDir)) return;
    REMOVE_DIRECTORY(L"SupportOnly");
}

void InstallUninstaller(EngineRun& run)
{
    if (run.Omitted(L"UNINSTALLER") || !Enter(run.targetDir)) return;
    InstallComponent(run, L"UNINSTALL", run.targetDir);
}
