// Pages 10 and 11: the diagnostic tool's own agreement, required on the custom path and optional on
// an upgrade.
#pragma once

#include "agreement_page.h"
#include "install_wizard.h"

class DiagnosticAgreementPage : public AgreementPage {
    Q_OBJECT
public:
    explicit DiagnosticAgreementPage(QWidget* parent = nullptr) : AgreementPage(true, parent) {}

    void initializePage() override;
    int nextId() const override { return InstallPageId; }
};

class KQDiagEULAPage : public DiagnosticAgreementPage {
    Q_OBJECT
public:
    explicit KQDiagEULAPage(QWidget* parent = nullptr);

protected:
    QString printText() const override { return tr("&Print"); }
};

class KQDiagUpgradePage : public DiagnosticAgreementPage {
    Q_OBJECT
public:
    explicit KQDiagUpgradePage(QWidget* parent = nullptr);

protected:
    QString printText() const override { return tr("&Print"); }
};
