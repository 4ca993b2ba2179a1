// The wizards' worker threads. The finished() signal that QThread emits when run() returns is the
// only report back to the user-interface thread.
#pragma once

#include <QThread>

// Runs the engine on `installArguments` (after the removal pass when `maintenanceMode` is
// "Modify") and stores the result in `installResult`.
class InstallThread : public QThread {
    Q_OBJECT
public:
    explicit InstallThread(QObject* parent = nullptr) : QThread(parent) {}

protected:
    void run() override;
};

// Starts the diagnostic tool unpacked by the Extract run, in its pre-install mode, without waiting.
class KQDiagThread : public QThread {
    Q_OBJECT
public:
    explicit KQDiagThread(QObject* parent = nullptr) : QThread(parent) {}

protected:
    void run() override;
};
