// Pages 3 and 4: the extract pass that puts the agreement texts on disk, and the licence agreement.
#pragma once

#include "agreement_page.h"
#include "busy_page.h"
#include "install_wizard.h"

class QThread;

class ExtractPage : public BusyPage {
    Q_OBJECT
public:
    explicit ExtractPage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QThread* thread_ = nullptr;
};

class LicensePage : public AgreementPage {
    Q_OBJECT
public:
    explicit LicensePage(QWidget* parent = nullptr);

    void initializePage() override;
    void setVisible(bool visible) override;
    int nextId() const override;

protected:
    void changeEvent(QEvent* event) override;
    QString printText() const override { return tr("&Print"); }

private:
    void retranslateUi();
};

// The path of the product's agreement in the work folder for a wizard language.
QString licensePath(const QString& language);
