// Pages 1 to 5 of the maintenance wizard: the features and the diagnostic tool's agreement of a
// Modify, then ready, progress and conclusion.
#pragma once

#include "agreement_page.h"
#include "busy_page.h"

class FeatureTree;
class QRadioButton;
class QThread;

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
    int nextId() const override { return 3; }

protected:
    void changeEvent(QEvent* event) override;
    QString printText() const override { return tr("&Print"); }

private:
    void retranslateUi();
};

class InstallPage : public QWizardPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);

    int nextId() const override { return 4; }
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_ = nullptr;
};

class ProgressPage : public BusyPage {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override { return 5; }

public slots:
    void installComplete();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QThread* thread_ = nullptr;
};

class ConclusionPage : public QWizardPage {
    Q_OBJECT
public:
    explicit ConclusionPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override { return -1; }

    QLabel* textLabel() const { return text_; }
    QRadioButton* restartNowButton() const { return yes_; }
    QRadioButton* restartLaterButton() const { return no_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLabel* closing_ = nullptr;
    // The closing text has a second wording once the language has changed.
    bool languageChanged_ = false;
};
