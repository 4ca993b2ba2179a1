// A wizard or page whose subclass gives its texts as one function, run when the subclass is built and
// again on every language change; a tr() in it translates in the subclass's own context.
#pragma once

#include <QEvent>
#include <QWizardPage>

#include <functional>

template <class Widget>
class Translated : public Widget {
public:
    using Widget::Widget;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) retranslate();
        Widget::changeEvent(event);
    }
    // Sets the texts now, and again after every language change.
    void translateWith(std::function<void()> texts)
    {
        texts_ = std::move(texts);
        retranslate();
    }
    void retranslate() const
    {
        if (texts_) texts_();
    }

private:
    std::function<void()> texts_;
};

using TranslatedPage = Translated<QWizardPage>;
