// The uninstaller's maintenance wizard: Modify, Repair or Uninstall on the saved install command line.
#pragma once

#include <QWizard>

enum UninstallPageId {
    // What nextId() gives on the last page.
    NoPageId = -1,
    ModePageId = 0,
    FeaturesPageId = 1,
    KQDiagEULAPageId = 2,
    InstallPageId = 3,
    ProgressPageId = 4,
    ConclusionPageId = 5,
};

class UninstallWizard : public QWizard {
    Q_OBJECT
public:
    explicit UninstallWizard(QWidget* parent = nullptr);

    // Closing the window and Escape are refused while the engine runs.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};
