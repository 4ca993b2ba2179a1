// The pages around an engine run that both wizards share: the commit page before it, and the page
// that runs it. Each program's subclasses give the texts, in their own translation contexts, the
// argument list and the route on.
#pragma once

#include "busy_page.h"

#include <QStringList>

class QThread;

// The commit page: one word-wrapped text, and the commit button's own caption while it shows.
class ReadyPage : public QWizardPage {
    Q_OBJECT
public:
    explicit ReadyPage(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi() = 0;
    virtual QString commitText() const = 0;
    QLabel* label() const { return label_; }

private:
    QLabel* label_ = nullptr;
};

// Starts the engine on an InstallThread as soon as it is entered. While the run lasts, Back and
// Cancel are off and the window refuses to close; when the thread has finished, the page is complete
// and the wizard moves on by itself. The result is then in installResult.
class EngineRunPage : public BusyPage {
    Q_OBJECT
public:
    explicit EngineRunPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;

public slots:
    void installComplete();

protected:
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi() = 0;
    // The engine argument list, built on the user-interface thread just before the run starts.
    virtual QStringList engineArguments() = 0;

private:
    // Kept until the process ends: nothing uses it after finished().
    QThread* thread_ = nullptr;
};
