// Page 9: the features to install, on the custom path.
#pragma once

#include "feature_tree_page.h"
#include "install_wizard.h"

class FeaturesPage : public FeatureTreePage {
    Q_OBJECT
public:
    explicit FeaturesPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;
};
