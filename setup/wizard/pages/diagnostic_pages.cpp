#include "diagnostic_pages.h"

#include "setup_type_pages.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>

void DiagnosticAgreementPage::initializePage()
{
    showFile(diagnosticAgreementPath(), false);
}

KQDiagEULAPage::KQDiagEULAPage(QWidget* parent) : DiagnosticAgreementPage(parent)
{
    retranslateUi();
    registerField("acceptKQDiagEULARadioButton*", acceptButton());
}

void KQDiagEULAPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    DiagnosticAgreementPage::changeEvent(event);
}

void KQDiagEULAPage::retranslateUi()
{
    setTitle(tr("KQDiagnostic License Agreement"));
    setSubTitle(tr("Please read the following license agreement."));
    explanationLabel()->setText(
        tr("Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.\n"
           "Please read and accept the license agreement, or deselect KQDiagnostic installation."));
    acceptButton()->setText(tr("I &accept the terms of the license agreement."));
    declineButton()->setText(tr("I &do not accept the terms of the license agreement."));
}

KQDiagUpgradePage::KQDiagUpgradePage(QWidget* parent) : DiagnosticAgreementPage(parent)
{
    retranslateUi();
    registerField("acceptKQDiagUpgradeRadioButton", acceptButton());
}

void KQDiagUpgradePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    DiagnosticAgreementPage::changeEvent(event);
}

void KQDiagUpgradePage::retranslateUi()
{
    setTitle(tr("KQDiagnostic License Agreement"));
    setSubTitle(tr("Please read the following license agreement."));
    explanationLabel()->setText(
        tr("Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.\n"
           "Please read and accept the license agreement. If the license agreement is declined,\n"
           "KQDiagnostic will be removed from this machine."));
    acceptButton()->setText(tr("I &accept the terms of the license agreement."));
    declineButton()->setText(tr("I &do not accept the terms of the license agreement."));
}
