// The setup program's process-wide state, shared by the command line, the engine and the wizards.
// The wizards talk to the engine only through `installArguments` and an InstallThread's finished().
#pragma once

#include <QString>
#include <QStringList>

#include <string>

// The engine argument list: the caller's name, the command word, then option words.
extern QStringList* installArguments;
// The feature words that the user left out; kept by the wizards.
extern QStringList* omittedFeatures;
// The result of the last engine run; the program's exit code.
extern int installResult;
// Set when a run was refused because a program of another user holds the lock's name (run_lock.h),
// which its result code alone does not tell.
extern bool lockHeldByOtherUser;
// The product version split at ".".
extern QStringList versionParts;
// "Modify" makes InstallThread run the removal pass first; only the uninstaller sets it.
extern QString maintenanceMode;

int installArgumentCount();
// Newly allocated wide copies of `installArguments`, never freed: the run ends soon after.
wchar_t** installArgumentVector();
