/*
 * Defines the shared wizard flags and values with their starting settings.
 */
#include "wizard_state.h"

bool diagnosticsSelected = false;
bool upgradeDetected = false;
QString destinationFolder;
bool offerReboot = true;
QStringList savedArguments;
bool engineRunning = false;
bool closingRefused = false;
