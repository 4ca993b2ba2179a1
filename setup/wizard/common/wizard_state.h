// The process-wide state through which the pages of a wizard talk to each other, to the engine thread
// and to main. Everything here lives on the user-interface thread.
#pragma once

#include <QString>
#include <QStringList>

extern QStringList installArguments;
// Feature words ("Console", "Agent", ...) whose components are left out; one OMIT word each.
extern QStringList omittedFeatures;
extern bool diagnosticsSelected;
extern bool upgradeDetected;
extern QString destinationFolder;
extern bool offerReboot;
extern QStringList versionParts;
// "Modify", "Repair" or "Uninstall" in the uninstaller; empty in the setup program.
extern QString maintenanceMode;
// The words of the saved install command line (uninstaller).
extern QStringList savedArguments;
// True while a page waits for an engine run that must not be interrupted.
extern bool engineRunning;
