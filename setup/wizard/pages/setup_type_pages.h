// Pages 5 and 6: the offer to run the diagnostic tool before installing, and the installation type.
#pragma once

#include "agreement_page.h"
#include "install_wizard.h"

class QRadioButton;
class QThread;

// In the wizard tests this page appears only on the en_AU route, and accepting its agreement there
// gives one diagnostic start and ADD=DIAGNOSTICS among the install arguments.
class KQDiagPage : public AgreementPage {
    Q_OBJECT
public:
    explicit KQDiagPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override;

public slots:
    void acceptButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    // Translated on each call and not stored, so the text follows the language in force when it is
    // asked for.
    QString printText() const override { return tr("&Print"); }

private:
    void retranslateUi();
    void showNextText();

    bool runDiagnostic_ = false;
};

class SetupPage : public QWizardPage {
    Q_OBJECT
public:
    explicit SetupPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

    QRadioButton* completeButton() const { return complete_; }
    // The tests choose the route through this button: checked, the wizard passes pages 7 and 9
    // before 13; unchecked, it goes from 6 straight to 13.
    QRadioButton* customButton() const { return custom_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* prompt_ = nullptr;
    QRadioButton* complete_ = nullptr;
    QRadioButton* custom_ = nullptr;
    QLabel* completeLabel_ = nullptr;
    QLabel* customLabel_ = nullptr;
    QThread* thread_ = nullptr;
};

// The diagnostic tool's agreement in the work folder.
QString diagnosticAgreementPath();
