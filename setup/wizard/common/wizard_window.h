// The window of both wizards: the shared look, the texts that the subclass gives for every language,
// and no closing while the engine runs.
#pragma once

#include "translated.h"

#include <QWizard>

class WizardWindow : public Translated<QWizard> {
    Q_OBJECT
public:
    explicit WizardWindow(QWidget* parent = nullptr) : Translated<QWizard>(parent) {}

    // Closing the window and Escape are refused while the engine runs.
    void reject() override;

protected:
    // Once the pages are in place: the look, and the texts now and after every language change.
    void finishWith(std::function<void()> texts);
    void setTexts(const QString& title, const QString& next, const QString& back, const QString& cancel,
                  const QString& finish);
};
