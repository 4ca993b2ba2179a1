// The uninstaller's maintenance wizard: Modify, Repair or Uninstall on the saved install command line.
#pragma once

#include "wizard_window.h"

// The pages in order, from 0.
enum UninstallPageId {
    // What nextId() gives on the last page.
    NoPageId = -1,
    ModePageId,
    FeaturesPageId,
    KQDiagEULAPageId,
    InstallPageId,
    ProgressPageId,
    ConclusionPageId,
};

class UninstallWizard : public WizardWindow {
    Q_OBJECT
public:
    explicit UninstallWizard(QWidget* parent = nullptr);
};
