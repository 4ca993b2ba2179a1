/*
 * Runs the engine's Extract command on a worker thread and then shows the licence text that it
 * left in the TEMP folder. The thread's finished signal moves the wizard on, and
 * ExtractPage::nextId() picks the licence or the conclusion page from the result. LicensePage then
 * branches on language and upgradeDetected.
 */
#include "extract_pages.h"

#include "application.h"
#include "engine_link.h"
#include "run_lock.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextStream>
#include <QThread>
#include <QWizard>

ExtractPage::ExtractPage(QWidget* parent) : BusyPage(parent)
{
    retranslateUi();
    // A commit page cannot be returned to with Back once it is left, so the user cannot step back
    // into the extract pass.
    setCommitPage(true);
}

void ExtractPage::initializePage()
{
    installArguments->append("TarnwellSetup.exe");
    installArguments->append("Extract");
    setComplete(false);
    thread_ = enginelink::createInstallThread();
    // This connection comes before the one to next(), so engineRunning is already false when the
    // following page is entered.
    connect(thread_, &QThread::finished, this, [] { engineRunning = false; });
    connect(thread_, &QThread::finished, wizard(), &QWizard::next);
    // Set before the thread starts, so that runInstallWizard() sees the run from its first moment.
    engineRunning = true;
    thread_->start(QThread::InheritPriority);
}

void ExtractPage::setVisible(bool visible)
{
    BusyPage::setVisible(visible);
    // A commit page shows the Commit button in place of Next, so its text is replaced to read like
    // the other pages.
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, tr("&Next"));
}

// An extract pass that another setup, or another user's lock, kept out has put no agreement on disk:
// the wizard ends on the conclusion page, which says why.
int ExtractPage::nextId() const
{
    return installResult == kAnotherRunResult || lockHeldByOtherUser ? ConclusionPageId : LicensePageId;
}

void ExtractPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    BusyPage::changeEvent(event);
}

void ExtractPage::retranslateUi()
{
    setTitle(tr("Extracting Installation Files"));
    setSubTitle(tr("Wait for file extraction."));
    label()->setText(tr("Extracting..."));
}

QString licensePath(const QString& language)
{
    return qEnvironmentVariable("TEMP") + "\\OrvendaSetup\\EULA\\" + engineLanguageCode(language) + "\\EULA.htm";
}

LicensePage::LicensePage(QWidget* parent) : AgreementPage(false, parent)
{
    retranslateUi();
    registerField("acceptRadioButton*", acceptButton());
}

void LicensePage::initializePage()
{
    QFile file(licensePath(currentLanguage));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // If the file cannot be opened, the view is emptied so that no text from before remains.
        agreementView()->clear();
        return;
    }
    QTextStream stream(&file);
    agreementView()->setHtml(stream.readAll());
}

void LicensePage::setVisible(bool visible)
{
    AgreementPage::setVisible(visible);
    // Hiding the page enables the Back button again.
    if (wizard()) wizard()->button(QWizard::BackButton)->setEnabled(!visible);
}

int LicensePage::nextId() const
{
    // For en_AU an upgrade goes to page 11 and a new install to page 5. For de_DE the same cases
    // give 13 and 6.
    if (currentLanguage == "en_AU") return upgradeDetected ? KQDiagUpgradePageId : KQDiagPageId;
    return upgradeDetected ? InstallPageId : SetupPageId;
}

void LicensePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    AgreementPage::changeEvent(event);
}

void LicensePage::retranslateUi()
{
    setTitle(tr("License Agreement"));
    setSubTitle(tr("Please read the following license agreement."));
    acceptButton()->setText(tr("I &accept the terms of the license agreement."));
    declineButton()->setText(tr("I &do not accept the terms of the license agreement."));
}
