// Pages 13 and 14: ready to install, and the engine run of Install.
#pragma once

#include "engine_pages.h"
#include "install_wizard.h"

class ProgressPage : public EngineRunPage {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    int nextId() const override;
};

class InstallPage : public ReadyPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);
};

// The engine's argument list for the Install command, from the wizard's choices.
QStringList buildInstallArguments();
