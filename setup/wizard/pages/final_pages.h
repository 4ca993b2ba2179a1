// Pages 15 and 16: installed, restart now or later; and installed, no restart needed. When the engine
// run failed, the conclusion page says so instead.
#pragma once

#include "closing_page.h"
#include "install_wizard.h"

class QMessageBox;
class QPushButton;

class RebootPage : public ClosingPage {
    Q_OBJECT
public:
    explicit RebootPage(QWidget* parent = nullptr);
    ~RebootPage() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override { return NoPageId; }

    QMessageBox* notice() const { return notice_; }

private:
    QLabel* note_ = nullptr;
    QMessageBox* notice_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

class ConclusionPage : public ClosingPage {
    Q_OBJECT
public:
    explicit ConclusionPage(QWidget* parent = nullptr);

    int nextId() const override { return NoPageId; }
};
