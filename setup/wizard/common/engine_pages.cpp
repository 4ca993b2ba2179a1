#include "engine_pages.h"

#include "engine_link.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWizard>

ReadyPage::ReadyPage(int nextPage, QWidget* parent) : TranslatedPage(parent), nextPage_(nextPage)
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
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, commit_);
}

void ReadyPage::setTexts(const QString& title, const QString& subTitle, const QString& commit, const QString& text)
{
    setTitle(title);
    setSubTitle(subTitle);
    label_->setText(text);
    commit_ = commit;
}

EngineRunPage::EngineRunPage(std::function<QStringList()> arguments, QWidget* parent)
    : BusyPage(parent), arguments_(std::move(arguments))
{
}

void EngineRunPage::initializePage()
{
    *installArguments = arguments_();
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
