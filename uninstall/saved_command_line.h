// The install command line that the setup program saved as InstallString, and the argument lists
// that the maintenance operations build from it.
#pragma once

#include <QString>
#include <QStringList>

// The saved InstallString as the setup program wrote it, read into room for 1,024 characters; empty
// when it is missing or longer (the failed read is reported on standard error).
QString readInstallString();

// Each word written as quote, word, quote, blank: "'TarnwellTenvo' 'Install' 'LANG=de' ".
QStringList splitInstallString(const QString& saved);

// Whether `word` is the option `name` (the text before its first "=", compared ignoring case).
bool isOption(const QString& word, const char* name);

// The catalogue code of a saved LANG value; en_US for any value without one.
QString catalogueCodeOf(const QString& engineLanguage);

// Whether the saved words can be run again: a caller name and the Install command.
bool savedCommandUsable(const QStringList& saved);

// The engine's argument list for maintenanceMode "Modify", "Repair" or "Uninstall".
QStringList maintenanceArguments(const QString& mode, const QStringList& saved, const QStringList& omitted,
                                 bool diagnostics, bool windows2000);
