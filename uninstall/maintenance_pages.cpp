#include "maintenance_pages.h"

#include "engine_link.h"
#include "feature_tree.h"
#include "image_label.h"
#include "saved_command_line.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWizard>

#include <vector>

namespace {

struct RestoreRule {
    const char* word;
    std::vector<Feature> untick;
};

// The saved OMIT words, in upper case, turned back into unticked items.
const std::vector<RestoreRule> kRestoreTable = {
    {"CONSOLE", {Feature::Console}},     {"AGENT", {Feature::Agent, Feature::Snapshot}},
    {"SNAPSHOT", {Feature::Snapshot}},   {"MOUNT", {Feature::Mount, Feature::Ambermoor}},
    {"AMBERMOOR", {Feature::Ambermoor}}, {"GLASSWICK", {Feature::Glasswick}},
    {"QUILLMARK", {Feature::Quillmark}},
};

}  // namespace

FeaturesPage::FeaturesPage(QWidget* parent) : QWizardPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    tree_ = new FeatureTree(this);
    tree_->item(Feature::Diagnostic)->setCheckState(0, Qt::Unchecked);
    retranslateUi();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(tree_);
}

void FeaturesPage::initializePage()
{
    for (const RestoreRule& rule : kRestoreTable) {
        // Glasswick and Quillmark have no items on Windows 2000; their words stay as they are.
        if (!tree_->item(rule.untick.front())) continue;
        const int found = omittedFeatures->indexOf(rule.word);
        if (found < 0) continue;
        omittedFeatures->removeAt(found);
        for (Feature feature : rule.untick) tree_->setTicked(feature, false);
    }
    if (diagnosticsSelected) tree_->setTicked(Feature::Diagnostic, true);
}

int FeaturesPage::nextId() const
{
    const bool savedWithDiagnostics = savedArguments.contains("ADD=DIAGNOSTICS", Qt::CaseInsensitive);
    return diagnosticsSelected && !savedWithDiagnostics ? 2 : 3;
}

void FeaturesPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void FeaturesPage::retranslateUi()
{
    setTitle(tr("Select Features"));
    setSubTitle(tr("Select the features to be installed or removed."));
    label_->setText(
        tr("Select the features you want to install. Deselect any features you do not want to install "
           "or you want removed."));
    tree_->retranslate(false);
}

KQDiagEULAPage::KQDiagEULAPage(QWidget* parent) : AgreementPage(true, parent)
{
    retranslateUi();
    registerField("acceptKQDiagEULARadioButton*", acceptButton());
}

void KQDiagEULAPage::initializePage()
{
    showFile(":/KQDiagEULA.txt", false);
}

void KQDiagEULAPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    AgreementPage::changeEvent(event);
}

void KQDiagEULAPage::retranslateUi()
{
    setTitle(tr("KQDiagnostic License Agreement"));
    setSubTitle(tr("Please read the following license agreement."));
    explanationLabel()->setText(
        tr("Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.\n"
           "Please read and accept the license agreement, or deselect KQDiagnostic installation."));
    acceptButton()->setText(tr("I &accept the terms of the license agreement."));
    declineButton()->setText(tr("I &do not accept the terms of the license agreement."));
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
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, tr("&Next"));
}

void InstallPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void InstallPage::retranslateUi()
{
    setTitle(tr("Ready to perform changes"));
    setSubTitle(tr("The wizard is ready to perfom the requested operation."));
    label_->setText(
        tr("Click Next to begin the operation.\n\nIf you want to review or change any of your settings, "
           "click Back. Click Cancel to exit the wizard."));
}

ProgressPage::ProgressPage(QWidget* parent) : BusyPage(parent)
{
    retranslateUi();
}

void ProgressPage::initializePage()
{
    setComplete(false);
    *installArguments =
        maintenanceArguments(maintenanceMode, savedArguments, *omittedFeatures, diagnosticsSelected, isWindows2000());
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

void ProgressPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    BusyPage::changeEvent(event);
}

void ProgressPage::retranslateUi()
{
    setTitle(tr("Processing"));
    setSubTitle(tr("The requested operation is in progress. Do not turn off your computer."));
    label()->setText(tr("Processing"));
}

ConclusionPage::ConclusionPage(QWidget* parent) : QWizardPage(parent)
{
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    yes_ = new QRadioButton(this);
    yes_->setChecked(true);
    no_ = new QRadioButton(this);
    closing_ = new QLabel(this);
    retranslateUi();

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{imageLabel(":/images/KQwatermark.png", this), heading_, text_, yes_, no_}) {
        layout->addWidget(widget);
        layout->addSpacing(10);
    }
    layout->addWidget(closing_);
    layout->addStretch();
}

// A failed run offers no restart: there is nothing to finalise.
void ConclusionPage::initializePage()
{
    yes_->setVisible(installResult == 0);
    no_->setVisible(installResult == 0);
    retranslateUi();
}

void ConclusionPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (wizard()) wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

bool ConclusionPage::validatePage()
{
    if (installResult == 0 && yes_->isChecked()) enginelink::requestRestart();
    return true;
}

void ConclusionPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        languageChanged_ = true;
        retranslateUi();
    }
    QWizardPage::changeEvent(event);
}

void ConclusionPage::retranslateUi()
{
    yes_->setText(tr("&Yes, I want to restart my computer now."));
    no_->setText(tr("&No, I will restart my computer later."));
    closing_->setText(!languageChanged_ ? tr("Click Finish to exit.") : tr("Click Finish to exit wizard."));
    if (installResult != 0) {
        heading_->setText(tr("<b>Operation Incomplete</b>"));
        text_->setText(tr("<html>The requested operation on your Orvenda&reg; product did not complete. It ended "
                          "with error code %1.</html>")
                           .arg(installResult));
        return;
    }
    heading_->setText(tr("<b>Operation Complete</b>"));
    text_->setText(
        tr("<html>Your Orvenda&reg; product has been successfully modified. Restart your computer to "
           "finalize changes.</html>"));
}
