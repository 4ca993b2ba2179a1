// What the wizards need of the setup engine and its support library. The programs link the
// implementation over the real engine; the wizard tests link one that records what the pages ask for.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QThread;

namespace enginelink {

struct WindowsVersion {
    int major = 0;
    int minor = 0;
};

// "Tarnwell", the braced code of an earlier release, or "NOTHING INSTALLED".
QString findInstalledProduct();
// The uninstall key names that count as an installed product: "Tarnwell" and the earlier releases' codes.
QStringList productKeyNames();
// A REG_SZ value under HKEY_LOCAL_MACHINE, in the default registry view; nothing when it can't be read.
// With a `capacity` (characters, the terminator included) a longer value is a failed read, reported
// on standard error like any other.
std::optional<QString> readMachineString(const QString& key, const QString& name, int capacity = 0);
// Whether a key under HKEY_LOCAL_MACHINE opens for querying values.
bool machineKeyOpens(const QString& key);

WindowsVersion windowsVersion();
bool isWow64();
void disableWow64Redirection();
void revertWow64Redirection();

// A thread that runs the engine on installArguments (and first the removal pass when
// maintenanceMode is "Modify"); it stores the result in installResult.
QThread* createInstallThread();
// A thread that starts the diagnostic tool from the work folder without waiting for it.
QThread* createDiagnosticThread();

// Restart this machine: not forced, no time-out, no message.
void requestRestart();

}  // namespace enginelink

inline bool isWindows2000()
{
    const enginelink::WindowsVersion version = enginelink::windowsVersion();
    return version.major == 5 && version.minor == 0;
}
