/*
 * Keeps the window open while closingRefused is set, and passes the look and texts on to QWizard.
 */
#include "wizard_window.h"

#include "wizard_look.h"
#include "wizard_state.h"

void WizardWindow::reject()
{
    // The extract pass sets engineRunning but not this flag, so the window can still close then.
    if (closingRefused) return;
    QWizard::reject();
}

void WizardWindow::finishWith(std::function<void()> texts)
{
    applyWizardLook(*this);
    translateWith(std::move(texts));
}

void WizardWindow::setTexts(const QString& title, const QString& next, const QString& back, const QString& cancel,
                            const QString& finish)
{
    setWindowTitle(title);
    setButtonText(QWizard::NextButton, next);
    setButtonText(QWizard::BackButton, back);
    setButtonText(QWizard::CancelButton, cancel);
    setButtonText(QWizard::FinishButton, finish);
}
