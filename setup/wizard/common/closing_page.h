// A wizard's last page: a heading and a text under the watermark, perhaps the choice to restart the
// computer now or later, and a closing line. Finish requests the restart when it is offered and
// chosen; after a failed engine run the choice is hidden and no restart is requested. The subclass
// gives the texts, in its own translation context.
#pragma once

#include "translated.h"

class QLabel;
class QRadioButton;

class ClosingPage : public TranslatedPage {
    Q_OBJECT
public:
    enum class Restart { NotOffered, Offered };

    explicit ClosingPage(Restart restart, QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;

    QLabel* textLabel() const { return text_; }
    // Null where no restart is offered.
    QRadioButton* restartNowButton() const { return yes_; }
    QRadioButton* restartLaterButton() const { return no_; }

protected:
    void changeEvent(QEvent* event) override;

    QLabel* heading() const { return heading_; }
    QLabel* closing() const { return closing_; }
    // Some texts have a second wording once the language has changed.
    bool languageChanged() const { return languageChanged_; }

    // The heading and text of the engine run's outcome; `failedText` takes the result for its %1. A
    // run that another setup kept out shows the engine's refusal instead.
    void showOutcome(const QString& doneHeading, const QString& doneText, const QString& failedHeading,
                     const QString& failedText);
    void setRestartTexts(const QString& now, const QString& later);
    // 20 pixels, the watermark, then 10 pixels apart: the heading, the text, the restart choice,
    // `note` when given, the closing line; a stretch below.
    void layOutEvenly(const QString& watermark, QWidget* note = nullptr);

private:
    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLabel* closing_ = nullptr;
    bool languageChanged_ = false;
};
