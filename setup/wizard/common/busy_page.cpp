#include "busy_page.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

BusyPage::BusyPage(QWidget* parent) : TranslatedPage(parent)
{
    label_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->reset();
    bar_->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
}

void BusyPage::setTexts(const QString& title, const QString& subTitle, const QString& text)
{
    setTitle(title);
    setSubTitle(subTitle);
    label_->setText(text);
}
