// The setup program's window: the install wizard and its page route.
#pragma once

#include "wizard_window.h"

enum InstallPageId {
    // What nextId() gives on the last page.
    NoPageId = -1,
    LanguagePageId = 0,
    UpgradePageId = 1,
    IntroPageId = 2,
    ExtractPageId = 3,
    LicensePageId = 4,
    KQDiagPageId = 5,
    SetupPageId = 6,
    DestinationPageId = 7,
    FeaturesPageId = 9,
    KQDiagEULAPageId = 10,
    KQDiagUpgradePageId = 11,
    InstallPageId = 13,
    ProgressPageId = 14,
    RebootPageId = 15,
    ConclusionPageId = 16,
};

class InstallWizard : public WizardWindow {
    Q_OBJECT
public:
    explicit InstallWizard(QWidget* parent = nullptr);
};

// Builds the application and shows the wizard: the setup program's start without arguments.
// Returns the result of the last engine run.
int runInstallWizard(int argc, char** argv);
