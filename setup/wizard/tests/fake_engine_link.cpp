/*
 * Stands in for the engine so that the wizard's pages run without installing anything. It defines
 * the globals that the pages share with the engine and answers registry and Windows queries from
 * tables. Its install thread only notes its arguments and mode, then hands out the next prepared
 * result. A test calls reset(), fills the tables and then builds the wizard; with holdRuns set it
 * also has to call release() for each run.
 */
#include "fake_engine_link.h"

#include "wizard_state.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

// The engine's process-wide state, which the real program takes from the engine.
QStringList* installArguments = new QStringList;
QStringList* omittedFeatures = new QStringList;
int installResult = 0;
bool lockHeldByOtherUser = false;
QStringList versionParts;
QString maintenanceMode;

namespace fakeengine {

QString installed;
QStringList productKeys;
QHash<QString, QString> machineValues;
QSet<QString> machineKeys;
enginelink::WindowsVersion version;
bool wow64 = false;
int redirectionOff = 0;
QList<Run> runs;
QList<int> results;
QList<bool> otherUserLocks;
int restarts = 0;
int diagnosticStarts = 0;
bool holdRuns = false;

namespace {

QSemaphore gate;

class RecordingThread : public QThread {
public:
    // Copies arguments, mode and hold flag when the thread is created, so later changes to the
    // globals don't alter this run.
    RecordingThread() : arguments_(*installArguments), mode_(maintenanceMode), held_(holdRuns) {}

protected:
    // Records on the user-interface thread's behalf; the pages don't touch the lists while it runs.
    void run() override
    {
        // The semaphore starts empty and each release() lets one run through; a release that comes
        // early is kept for the next held run.
        if (held_) gate.acquire();
        runs.append({arguments_, mode_});
        installResult = results.isEmpty() ? 0 : results.takeFirst();
        // Only ever sets the flag; reset() clears it.
        if (!otherUserLocks.isEmpty() && otherUserLocks.takeFirst()) lockHeldByOtherUser = true;
    }

private:
    QStringList arguments_;
    QString mode_;
    bool held_;
};

class DiagnosticThread : public QThread {
protected:
    void run() override { ++diagnosticStarts; }
};

}  // namespace

void release()
{
    gate.release();
}

void reset()
{
    installed = "NOTHING INSTALLED";
    productKeys = QStringList{"Tarnwell", "{11111111-2222-3333-4444-555555555555}"};
    machineValues.clear();
    machineKeys.clear();
    version = {10, 0};
    wow64 = false;
    redirectionOff = 0;
    runs.clear();
    results.clear();
    otherUserLocks.clear();
    installResult = 0;
    lockHeldByOtherUser = false;
    restarts = 0;
    diagnosticStarts = 0;
    holdRuns = false;
}

}  // namespace fakeengine

namespace enginelink {

using namespace fakeengine;

QString findInstalledProduct()
{
    return installed;
}
QStringList productKeyNames()
{
    return productKeys;
}

std::optional<QString> readMachineString(const QString& key, const QString& name, int capacity)
{
    const auto found = machineValues.constFind(key + '|' + name);
    if (found == machineValues.constEnd()) return std::nullopt;
    // The capacity includes room for the terminator: with 8, a value of 7 characters is returned
    // and one of 8 gives nothing.
    if (capacity > 0 && found->size() >= capacity) return std::nullopt;
    return *found;
}

bool machineKeyOpens(const QString& key)
{
    return machineKeys.contains(key);
}
WindowsVersion windowsVersion()
{
    return version;
}
bool isWow64()
{
    return wow64;
}
void disableWow64Redirection()
{
    ++redirectionOff;
}
void revertWow64Redirection()
{
    --redirectionOff;
}
QThread* createInstallThread()
{
    return new RecordingThread;
}
QThread* createDiagnosticThread()
{
    return new DiagnosticThread;
}
void requestRestart()
{
    ++restarts;
}

}  // namespace enginelink
