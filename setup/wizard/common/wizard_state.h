// The process-wide state through which the pages of a wizard talk to each other, to the engine thread
// and to main. Everything here lives on the user-interface thread.
#pragma once

#include "globals.h"

#include <QString>
#include <QStringList>

// The engine's globals.h holds installArguments, omittedFeatures (feature words such as "Console",
// one OMIT word each), installResult, versionParts and maintenanceMode.
extern bool diagnosticsSelected;
extern bool upgradeDetected;
extern QString destinationFolder;
extern bool offerReboot;
// The words of the saved install command line (uninstaller).
extern QStringList savedArguments;
// True while an engine run is under way.
extern bool engineRunning;
// True while the progress page waits for its run: the window then refuses to close.
extern bool closingRefused;
