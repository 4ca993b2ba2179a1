// Pages 1 and 2: the welcome of an upgrade, with its version check and the installed product's
// folder and features, and the welcome of a fresh install.
#pragma once

#include "install_wizard.h"

#include <QWizardPage>

class QLabel;
class QMessageBox;
class QPushButton;

class WelcomePage : public QWizardPage {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);

    void setVisible(bool visible) override;
    int nextId() const override { return ExtractPageId; }

protected:
    virtual QString commitText() const = 0;
    QLabel* heading() const { return heading_; }
    QLabel* text() const { return text_; }

private:
    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
};

class IntroPage : public WelcomePage {
    Q_OBJECT
public:
    explicit IntroPage(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    QString commitText() const override { return tr("&Next"); }

private:
    void retranslateUi();
};

class UpgradePage : public WelcomePage {
    Q_OBJECT
public:
    explicit UpgradePage(QWidget* parent = nullptr);
    ~UpgradePage() override;

    void initializePage() override;
    QMessageBox* newerVersionNotice() const { return notice_; }

protected:
    void changeEvent(QEvent* event) override;
    QString commitText() const override { return tr("&Next"); }

private:
    void retranslateUi();

    QMessageBox* notice_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Whether an installed DisplayVersion is newer than this program's version parts.
bool installedVersionIsNewer(const QString& displayVersion, const QStringList& ownParts);
