// The pages around an engine run that both wizards share: the commit page before it, and the page
// that runs it. Each program's subclasses give the texts, in their own translation contexts, the
// argument list and the route on.
#pragma once

#include "busy_page.h"

#include <QStringList>

#include <functional>

class QThread;

// The commit page: one word-wrapped text, and the commit button's own caption while it shows.
class ReadyPage : public TranslatedPage {
    Q_OBJECT
public:
    ReadyPage(int nextPage, QWidget* parent);

    int nextId() const override { return nextPage_; }
    void setVisible(bool visible) override;

protected:
    void setTexts(const QString& title, const QString& subTitle, const QString& commit, const QString& text);

private:
    QLabel* label_ = nullptr;
    QString commit_;
    const int nextPage_;
};

// Starts the engine on an InstallThread as soon as it is entered, on the argument list that
// `arguments` builds on the user-interface thread. While the run lasts, Back and Cancel are off and
// the window refuses to close; when the thread has finished, the page is complete and the wizard
// moves on by itself. The result is then in installResult.
class EngineRunPage : public BusyPage {
    Q_OBJECT
public:
    EngineRunPage(std::function<QStringList()> arguments, QWidget* parent);

    void initializePage() override;
    void setVisible(bool visible) override;

public slots:
    void installComplete();

private:
    const std::function<QStringList()> arguments_;
    // Kept until the process ends: nothing uses it after finished().
    QThread* thread_ = nullptr;
};
