/*
 * Offers the compatibility diagnostic and then the choice between a complete and a custom install.
 * KQDiagPage only records acceptance in a wizard field; SetupPage reads that field when it is
 * entered, starts the diagnostic thread and sets diagnosticsSelected. On the complete path that
 * flag goes straight to the engine's arguments, while on the custom path FeaturesPage sets it
 * again.
 */
#include "setup_type_pages.h"

#include "application.h"
#include "engine_link.h"
#include "wizard_state.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWizard>

QString diagnosticAgreementPath()
{
    return qEnvironmentVariable("TEMP") + "\\OrvendaSetup\\SupportOnly\\KQDIAGNOSTIC End-User License Agreement.txt";
}

KQDiagPage::KQDiagPage(QWidget* parent) : AgreementPage(true, parent)
{
    retranslateUi();
    // toggled reports a change in either direction, so choosing the decline button after accepting
    // also arrives here.
    connect(acceptButton(), &QRadioButton::toggled, this, &KQDiagPage::acceptButtonClicked);
    // The field has no asterisk, so the page does not demand acceptance; SetupPage and
    // FeaturesPage read the answer under this name.
    registerField("acceptKQDiagRadioButton", acceptButton());
}

void KQDiagPage::initializePage()
{
    showFile(diagnosticAgreementPath(), false);
}

void KQDiagPage::setVisible(bool visible)
{
    AgreementPage::setVisible(visible);
    if (!wizard()) return;
    if (visible) {
        showNextText();
    } else {
        // Button texts belong to the wizard and not to the page, so leaving must restore the usual
        // text or the next page would still show Run or Skip.
        wizard()->setButtonText(QWizard::NextButton, tr("&Next"));
    }
}

void KQDiagPage::acceptButtonClicked()
{
    // Flips on each change instead of reading the button, so it stays in step only if both start
    // out equal: from false, accepting gives true and declining again gives false.
    runDiagnostic_ = !runDiagnostic_;
    showNextText();
}

void KQDiagPage::showNextText()
{
    // Called both on showing the page and on a toggle, so the label matches the current answer
    // when the user returns.
    if (wizard()) wizard()->setButtonText(QWizard::NextButton, runDiagnostic_ ? tr("&Run") : tr("&Skip"));
}

int KQDiagPage::nextId() const
{
    return upgradeDetected ? InstallPageId : SetupPageId;
}

void KQDiagPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    AgreementPage::changeEvent(event);
}

void KQDiagPage::retranslateUi()
{
    setTitle(tr("System Diagnostic"));
    setSubTitle(tr("Please run a system compatibility diagnostic."));
    explanationLabel()->setText(
        tr("We recommend that you run a system compatibility diagnostic before installing.\n"
           "The diagnostic runs in a new window and shows its results there,\n"
           "with instructions for resolving any configuration issues it finds.\n"
           "Please follow those instructions before you create your first backup."));
    acceptButton()->setText(tr("I &accept the terms of the license agreement. Run diagnostic. (Recommended)"));
    declineButton()->setText(tr("I &do not accept the terms of the license agreement. Skip diagnostic."));
}

SetupPage::SetupPage(QWidget* parent) : QWizardPage(parent)
{
    prompt_ = new QLabel(this);
    prompt_->setWordWrap(true);
    complete_ = new QRadioButton(this);
    // Radio buttons with the same parent exclude each other, so exactly one type is selected from
    // the start and nextId() need only look at this one.
    complete_->setChecked(true);
    custom_ = new QRadioButton(this);
    completeLabel_ = new QLabel(this);
    completeLabel_->setWordWrap(true);
    customLabel_ = new QLabel(this);
    customLabel_->setWordWrap(true);
    // It writes to each of the widgets above, so it has to follow their creation.
    retranslateUi();

    auto* grid = new QGridLayout;
    grid->addWidget(complete_, 0, 0);
    grid->addWidget(completeLabel_, 0, 1);
    grid->addWidget(custom_, 1, 0);
    grid->addWidget(customLabel_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addSpacing(10);
    layout->addLayout(grid);
    layout->addStretch();
}

void SetupPage::initializePage()
{
    // Only the en_AU route visits KQDiagPage on a new install, so the answer counts for that
    // language alone.
    if (currentLanguage == "en_AU" && field("acceptKQDiagRadioButton").toBool()) {
        diagnosticsSelected = true;
        thread_ = enginelink::createDiagnosticThread();
        // The diagnostic starts as this page opens, before an installation type is chosen, and
        // runs beside the wizard.
        thread_->start(QThread::InheritPriority);
    } else {
        // Clears the flag explicitly, so that an acceptance withdrawn after going Back does not
        // linger.
        diagnosticsSelected = false;
    }
}

int SetupPage::nextId() const
{
    // Complete skips the folder and feature pages and goes to page 13; custom goes to page 7.
    return complete_->isChecked() ? InstallPageId : DestinationPageId;
}

void SetupPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void SetupPage::retranslateUi()
{
    setTitle(tr("Installation Type"));
    setSubTitle(tr("Select an installation type."));
    prompt_->setText(tr("Select your desired installation type from the options below:"));
    complete_->setText(tr("C&omplete"));
    custom_->setText(tr("C&ustom"));
    completeLabel_->setText(tr("Install with default settings."));
    customLabel_->setText(tr("Install with user-specified settings."));
}
