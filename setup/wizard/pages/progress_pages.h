// Pages 13 and 14: ready to install, and the engine run of Install.
#pragma once

#include "busy_page.h"

class QThread;

class InstallPage : public QWizardPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);

    int nextId() const override { return 14; }
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_ = nullptr;
};

class ProgressPage : public BusyPage {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override;

public slots:
    void installComplete();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QThread* thread_ = nullptr;
};

// The engine's argument list for the Install command, from the wizard's choices.
QStringList buildInstallArguments();
