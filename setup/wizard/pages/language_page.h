// Page 0: the wizard's language, the notice of a conflicting snapshot driver, and the upgrade test.
#pragma once

#include "install_wizard.h"

#include <QWizardPage>

class QListWidget;
class QMessageBox;
class QPushButton;

class LanguagePage : public QWizardPage {
    Q_OBJECT
public:
    explicit LanguagePage(QWidget* parent = nullptr);
    ~LanguagePage() override;

    void initializePage() override;
    int nextId() const override;

    QListWidget* languageList() const { return list_; }
    QMessageBox* compatibilityNotice() const { return notice_; }

public slots:
    void setLanguage();
    void snapmanButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QMessageBox* notice_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QListWidget* list_ = nullptr;
};
