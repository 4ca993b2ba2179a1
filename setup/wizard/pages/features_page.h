// Page 9: the features to install, on the custom path.
#pragma once

#include "install_wizard.h"

#include <QWizardPage>

class FeatureTree;
class QLabel;

class FeaturesPage : public QWizardPage {
    Q_OBJECT
public:
    explicit FeaturesPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;
    FeatureTree* tree() const { return tree_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_ = nullptr;
    FeatureTree* tree_ = nullptr;
};
