// The component steps of Install and Uninstall, each in the order that the engine runs them.
#pragma once

#include "run.h"

void InstallCleanUp(EngineRun& run);
void InstallDocs(EngineRun& run);
void InstallDefault(EngineRun& run);
void InstallConsole(EngineRun& run);
void InstallSnapshot(EngineRun& run);
void InstallAgent(EngineRun& run);
void InstallMount(EngineRun& run);
void InstallQuillmark(EngineRun& run);
void InstallGlasswick(EngineRun& run);
void InstallAmbermoor(EngineRun& run);
void InstallQuorlvss(EngineRun& run);
void InstallDiagnostics(EngineRun& run);
void InstallUninstaller(EngineRun& run);

void UninstallAgent(EngineRun& run);
void UninstallAmbermoor(EngineRun& run);
void UninstallQuorlvss(EngineRun& run);
void UninstallSnapshot(EngineRun& run);
void UninstallMount(EngineRun& run);
void UninstallDocs(EngineRun& run);
void UninstallDiagnostics(EngineRun& run);
void UninstallConsole(EngineRun& run);
void UninstallQuillmark(EngineRun& run);
void UninstallGlasswick(EngineRun& run);
void UninstallDefault(EngineRun& run);
