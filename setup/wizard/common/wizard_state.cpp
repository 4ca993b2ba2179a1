#include "wizard_state.h"

QStringList installArguments;
QStringList omittedFeatures;
bool diagnosticsSelected = false;
bool upgradeDetected = false;
QString destinationFolder;
bool offerReboot = true;
QStringList versionParts;
QString maintenanceMode;
QStringList savedArguments;
bool engineRunning = false;
