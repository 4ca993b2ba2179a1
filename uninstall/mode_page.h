// Page 0: restores the saved install's features, diagnostic tool and language, and asks for the
// maintenance operation.
#pragma once

#include <QWizardPage>

class QLabel;
class QRadioButton;

class ModePage : public QWizardPage {
    Q_OBJECT
public:
    explicit ModePage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

    QRadioButton* modifyButton() const { return modify_; }
    QRadioButton* repairButton() const { return repair_; }
    QRadioButton* uninstallButton() const { return uninstall_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* label_ = nullptr;
    QRadioButton* modify_ = nullptr;
    QRadioButton* repair_ = nullptr;
    QRadioButton* uninstall_ = nullptr;
};
