#include "engine_pages.h"

#include "engine_link.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWizard>

ReadyPage::ReadyPage(QWidget* parent) : QWizardPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    setCommitPage(true);
}

void ReadyPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, commitText());
}

void ReadyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

EngineRunPage::EngineRunPage(QWidget* parent) : BusyPage(parent) {}

void EngineRunPage::initializePage()
{
    *installArguments = engineArguments();
    setComplete(false);
    thread_ = enginelink::createInstallThread();
    connect(thread_, &QThread::finished, this, &EngineRunPage::installComplete);
    engineRunning = true;
    closingRefused = true;
    thread_->start(QThread::InheritPriority);
}

void EngineRunPage::installComplete()
{
    engineRunning = false;
    closingRefused = false;
    bar()->setMaximum(1);
    bar()->setValue(1);
    setComplete(true);
    emit completeChanged();
    if (wizard()) wizard()->next();
}

void EngineRunPage::setVisible(bool visible)
{
    BusyPage::setVisible(visible);
    if (!wizard()) return;
    wizard()->button(QWizard::BackButton)->setEnabled(!visible);
    wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

void EngineRunPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    BusyPage::changeEvent(event);
}
