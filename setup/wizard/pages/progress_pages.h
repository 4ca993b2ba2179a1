// Pages 13 and 14: ready to install, and the engine run of Install.
#pragma once

#include "engine_pages.h"
#include "install_wizard.h"

class InstallPage : public ReadyPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);

    int nextId() const override { return ProgressPageId; }

protected:
    QString commitText() const override { return tr("&Install"); }

private:
    void retranslateUi() override;
};

class ProgressPage : public EngineRunPage {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    int nextId() const override;

protected:
    QStringList engineArguments() override;

private:
    void retranslateUi() override;
};

// The engine's argument list for the Install command, from the wizard's choices.
QStringList buildInstallArguments();
