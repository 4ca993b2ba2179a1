// The page of both wizards that shows the feature tree under a word-wrapped text. The subclass gives
// the texts and the route on.
#pragma once

#include "translated.h"

class FeatureTree;
class QLabel;

class FeatureTreePage : public TranslatedPage {
    Q_OBJECT
public:
    explicit FeatureTreePage(QWidget* parent = nullptr);

    FeatureTree* tree() const { return tree_; }

protected:
    // The tree's own item texts come along, the diagnostic tool's only when `includeDiagnostic`.
    void setTexts(const QString& title, const QString& subTitle, const QString& text, bool includeDiagnostic);

private:
    QLabel* label_ = nullptr;
    FeatureTree* tree_ = nullptr;
};
