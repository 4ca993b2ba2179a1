#include "closing_page.h"

#include "engine_link.h"
#include "image_label.h"
#include "run_lock.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>

ClosingPage::ClosingPage(Restart restart, QWidget* parent) : TranslatedPage(parent)
{
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    if (restart == Restart::Offered) {
        yes_ = new QRadioButton(this);
        yes_->setChecked(true);
        no_ = new QRadioButton(this);
    }
    closing_ = new QLabel(this);
}

// A failed run offers no restart: there is nothing to finalise.
void ClosingPage::initializePage()
{
    if (yes_) {
        yes_->setVisible(installResult == 0);
        no_->setVisible(installResult == 0);
    }
    retranslate();
}

void ClosingPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (wizard()) wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

bool ClosingPage::validatePage()
{
    if (yes_ && installResult == 0 && yes_->isChecked()) enginelink::requestRestart();
    return true;
}

void ClosingPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) languageChanged_ = true;
    TranslatedPage::changeEvent(event);
}

void ClosingPage::showOutcome(const QString& doneHeading, const QString& doneText, const QString& failedHeading,
                              const QString& failedText)
{
    const bool done = installResult == 0;
    heading_->setText(done ? doneHeading : failedHeading);
    if (done)
        text_->setText(doneText);
    else if (lockHeldByOtherUser)
        // The same words as the command line's, so that a person and a log tell the same story.
        text_->setText(QString::fromWCharArray(kOtherUserLockMessage));
    else if (installResult == kAnotherRunResult)
        text_->setText(QString::fromWCharArray(kAnotherRunMessage));
    else
        text_->setText(failedText.arg(installResult));
}

void ClosingPage::setRestartTexts(const QString& now, const QString& later)
{
    yes_->setText(now);
    no_->setText(later);
}

void ClosingPage::layOutEvenly(const QString& watermark, QWidget* note)
{
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(watermark, this));
    for (QWidget* widget : std::initializer_list<QWidget*>{heading_, text_, yes_, no_, note}) {
        if (!widget) continue;
        layout->addSpacing(10);
        layout->addWidget(widget);
    }
    layout->addSpacing(10);
    layout->addWidget(closing_);
    layout->addStretch();
}
