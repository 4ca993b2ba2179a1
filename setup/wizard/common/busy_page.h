// A page that waits for an engine run: a label over a busy indicator, complete only once the run ended.
#pragma once

#include "translated.h"

class QLabel;
class QProgressBar;

class BusyPage : public TranslatedPage {
    Q_OBJECT
public:
    explicit BusyPage(QWidget* parent = nullptr);

    bool isComplete() const override { return complete_; }

protected:
    QLabel* label() const { return label_; }
    QProgressBar* bar() const { return bar_; }
    void setComplete(bool complete) { complete_ = complete; }
    void setTexts(const QString& title, const QString& subTitle, const QString& text);

private:
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool complete_ = false;
};
