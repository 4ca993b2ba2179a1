#include "features_page.h"

#include "application.h"
#include "feature_tree.h"
#include "wizard_state.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

FeaturesPage::FeaturesPage(QWidget* parent) : QWizardPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    tree_ = new FeatureTree(this);
    retranslateUi();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(tree_);
}

void FeaturesPage::initializePage()
{
    const bool offerAccepted = currentLanguage == "en_AU" && field("acceptKQDiagRadioButton").toBool();
    // The diagnostic item has no check box until its state is first set here.
    tree_->item(Feature::Diagnostic)->setCheckState(0, offerAccepted ? Qt::Checked : Qt::Unchecked);
    diagnosticsSelected = offerAccepted;
}

int FeaturesPage::nextId() const
{
    return diagnosticsSelected && !field("acceptKQDiagRadioButton").toBool() ? KQDiagEULAPageId : InstallPageId;
}

void FeaturesPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void FeaturesPage::retranslateUi()
{
    setTitle(tr("Select Features"));
    setSubTitle(tr("Select the features to be installed."));
    label_->setText(tr("Select the features you want to install. Deselect any features you do not want to install."));
    tree_->retranslate(true);
}
