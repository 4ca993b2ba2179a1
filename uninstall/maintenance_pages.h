// Pages 1 to 5 of the maintenance wizard: the features of a Modify, ready, progress and conclusion,
// and the diagnostic tool's agreement that a Modify may need.
#pragma once

#include "agreement_page.h"
#include "closing_page.h"
#include "engine_pages.h"
#include "feature_tree_page.h"
#include "uninstall_wizard.h"

class FeaturesPage : public FeatureTreePage {
    Q_OBJECT
public:
    explicit FeaturesPage(QWidget* parent = nullptr);

    int nextId() const override;
    void initializePage() override;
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

class KQDiagEULAPage : public AgreementPage {
    Q_OBJECT
public:
    explicit KQDiagEULAPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override { return InstallPageId; }

protected:
    QString printText() const override { return tr("&Print"); }
};
