#include "translated_page.h"

#include <QEvent>

void TranslatedPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWizardPage::changeEvent(event);
}

void TranslatedPage::translateWith(std::function<void()> texts)
{
    texts_ = std::move(texts);
    retranslate();
}

void TranslatedPage::retranslate() const
{
    if (texts_) texts_();
}
