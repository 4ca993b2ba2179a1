// A wizard page whose subclass gives its texts as one function, run when the subclass is built and
// again on every language change; a tr() in it translates in the subclass's own context.
#pragma once

#include <QWizardPage>

#include <functional>

class TranslatedPage : public QWizardPage {
    Q_OBJECT
public:
    explicit TranslatedPage(QWidget* parent = nullptr) : QWizardPage(parent) {}

protected:
    void changeEvent(QEvent* event) override;
    // Sets the texts now, and again after every language change.
    void translateWith(std::function<void()> texts);
    void retranslate() const;

private:
    std::function<void()> texts_;
};
