// Pages 1 to 5 of the maintenance wizard: the features and the diagnostic tool's agreement of a
// Modify, then ready, progress and conclusion.
#pragma once

#include "agreement_page.h"
#include "closing_page.h"
#include "engine_pages.h"
#include "uninstall_wizard.h"

class FeatureTree;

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

class KQDiagEULAPage : public AgreementPage {
    Q_OBJECT
public:
    explicit KQDiagEULAPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override { return InstallPageId; }

protected:
    void changeEvent(QEvent* event) override;
    QString printText() const override { return tr("&Print"); }

private:
    void retranslateUi();
};

class InstallPage : public ReadyPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);
};

class ProgressPage : public EngineRunPage {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    int nextId() const override { return ConclusionPageId; }
};

class ConclusionPage : public ClosingPage {
    Q_OBJECT
public:
    explicit ConclusionPage(QWidget* parent = nullptr);

    int nextId() const override { return NoPageId; }
};
