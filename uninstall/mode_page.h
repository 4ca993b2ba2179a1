// Page 0: restores the saved install's features, diagnostic tool and language, and asks for the
// maintenance operation.
#pragma once

#include "translated.h"

class QLabel;
class QRadioButton;

class ModePage : public TranslatedPage {
    Q_OBJECT
public:
    explicit ModePage(QWidget* parent = nullptr);

    int nextId() const override;
    void initializePage() override;

    QRadioButton* modifyButton() const { return modify_; }
    QRadioButton* repairButton() const { return repair_; }
    QRadioButton* uninstallButton() const { return uninstall_; }

private:
    QLabel* label_ = nullptr;
    QRadioButton* modify_ = nullptr;
    QRadioButton* repair_ = nullptr;
    QRadioButton* uninstall_ = nullptr;
};
