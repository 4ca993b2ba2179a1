#include "progress_pages.h"

#include "application.h"
#include "engine_link.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QVariant>
#include <QWizard>

namespace {

// An entry counts once even when it names more than one of the three.
bool namesDriverFeature(const QString& entry)
{
    for (const char* word : {"SNAPSHOT", "MOUNT", "AMBERMOOR"}) {
        if (entry.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

QStringList buildInstallArguments()
{
    QStringList words = {"TarnwellTenvo", "Install", "LANG=" + engineLanguageCode(currentLanguage),
                         "TARGET=" + destinationFolder};
    if (isWindows2000())
        words << "OMIT=GLASSWICK"
              << "OMIT=QUILLMARK";
    int driverFeatures = 0;
    for (const QString& entry : *omittedFeatures) {
        words << "OMIT=" + entry;
        if (namesDriverFeature(entry)) ++driverFeatures;
    }
    if (driverFeatures == 3) offerReboot = false;
    if (diagnosticsSelected) words << "ADD=DIAGNOSTICS";
    if (upgradeDetected) words << "UPGRADE=TRUE";
    return words;
}

InstallPage::InstallPage(QWidget* parent) : QWizardPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    retranslateUi();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    setCommitPage(true);
}

void InstallPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, tr("&Install"));
}

void InstallPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void InstallPage::retranslateUi()
{
    setTitle(tr("Ready to Install"));
    setSubTitle(tr("Begin installation."));
    label_->setText(
        tr("Click Install to begin the installation.\n\nTo review or change installation settings, "
           "click Back. Click Cancel to exit."));
}

ProgressPage::ProgressPage(QWidget* parent) : BusyPage(parent)
{
    retranslateUi();
}

void ProgressPage::initializePage()
{
    if (field("acceptKQDiagUpgradeRadioButton").toBool()) diagnosticsSelected = true;
    *installArguments = buildInstallArguments();
    setComplete(false);
    thread_ = enginelink::createInstallThread();
    connect(thread_, &QThread::finished, this, &ProgressPage::installComplete);
    engineRunning = true;
    closingRefused = true;
    thread_->start(QThread::InheritPriority);
}

void ProgressPage::installComplete()
{
    engineRunning = false;
    closingRefused = false;
    bar()->setMaximum(1);
    bar()->setValue(1);
    setComplete(true);
    emit completeChanged();
    if (wizard()) wizard()->next();
}

void ProgressPage::setVisible(bool visible)
{
    BusyPage::setVisible(visible);
    if (!wizard()) return;
    wizard()->button(QWizard::BackButton)->setEnabled(!visible);
    wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

// A failed run ends on the conclusion page, which then says so; no restart is offered for it.
int ProgressPage::nextId() const
{
    return offerReboot && installResult == 0 ? 15 : 16;
}

void ProgressPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    BusyPage::changeEvent(event);
}

void ProgressPage::retranslateUi()
{
    setTitle(tr("Installing"));
    setSubTitle(tr("Installation in progress. Do not turn off your computer."));
    label()->setText(tr("Installing..."));
}
