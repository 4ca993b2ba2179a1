#include "feature_tree_page.h"

#include "feature_tree.h"

#include <QLabel>
#include <QVBoxLayout>

FeatureTreePage::FeatureTreePage(QWidget* parent) : TranslatedPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    tree_ = new FeatureTree(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(tree_);
}

void FeatureTreePage::setTexts(const QString& title, const QString& subTitle, const QString& text,
                               bool includeDiagnostic)
{
    setTitle(title);
    setSubTitle(subTitle);
    label_->setText(text);
    tree_->retranslate(includeDiagnostic);
}
