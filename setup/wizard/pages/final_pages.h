// Pages 15 and 16: installed, restart now or later; and installed, no restart needed. When the engine
// run failed, the conclusion page says so instead.
#pragma once

#include <QWizardPage>

class QLabel;
class QMessageBox;
class QPushButton;
class QRadioButton;

class RebootPage : public QWizardPage {
    Q_OBJECT
public:
    explicit RebootPage(QWidget* parent = nullptr);
    ~RebootPage() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override { return -1; }

    QRadioButton* restartNowButton() const { return yes_; }
    QRadioButton* restartLaterButton() const { return no_; }
    QMessageBox* notice() const { return notice_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* closing_ = nullptr;
    QMessageBox* notice_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

class ConclusionPage : public QWizardPage {
    Q_OBJECT
public:
    explicit ConclusionPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override { return -1; }

    QLabel* textLabel() const { return text_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* closing_ = nullptr;
    // The text has a second wording once the language has changed.
    bool languageChanged_ = false;
};
