/*
 * Offers the feature tree on the custom path and decides whether the diagnostic agreement is still
 * needed. Entering the page sets diagnosticsSelected again from the earlier KQDiagPage answer.
 */
#include "features_page.h"

#include "application.h"
#include "feature_tree.h"
#include "wizard_state.h"

#include <QVariant>

FeaturesPage::FeaturesPage(QWidget* parent) : FeatureTreePage(parent)
{
    translateWith([this] {
        setTexts(tr("Select Features"), tr("Select the features to be installed."),
                 tr("Select the features you want to install. Deselect any features you do not want to install."),
                 true);
    });
}

void FeaturesPage::initializePage()
{
    const bool offerAccepted = currentLanguage == "en_AU" && field("acceptKQDiagRadioButton").toBool();
    // The diagnostic item has no check box until its state is first set here.
    tree()->item(Feature::Diagnostic)->setCheckState(0, offerAccepted ? Qt::Checked : Qt::Unchecked);
    diagnosticsSelected = offerAccepted;
}

int FeaturesPage::nextId() const
{
    // Diagnostics selected here without an earlier acceptance leads to page 10; if accepted
    // before, or not selected, the route goes to page 13.
    return diagnosticsSelected && !field("acceptKQDiagRadioButton").toBool() ? KQDiagEULAPageId : InstallPageId;
}
