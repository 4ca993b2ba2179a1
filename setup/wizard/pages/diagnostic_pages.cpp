/*
 * Shows the diagnostic tool's agreement at two points of the route and goes on to InstallPage from
 * both. FeaturesPage leads to the first page, LicensePage to the second on an en_AU upgrade; both
 * load their text on entry.
 */
#include "diagnostic_pages.h"

#include "setup_type_pages.h"

#include <QLabel>
#include <QRadioButton>

void DiagnosticAgreementPage::initializePage()
{
    showFile(diagnosticAgreementPath(), false);
}

KQDiagEULAPage::KQDiagEULAPage(QWidget* parent) : DiagnosticAgreementPage(parent)
{
    translateWith([this] { setDiagnosticAgreementTexts(*this); });
    // The asterisk makes the field mandatory, so QWizardPage holds Next back until it changes.
    registerField("acceptKQDiagEULARadioButton*", acceptButton());
}

KQDiagUpgradePage::KQDiagUpgradePage(QWidget* parent) : DiagnosticAgreementPage(parent)
{
    translateWith([this] {
        setTitle(tr("KQDiagnostic License Agreement"));
        setSubTitle(tr("Please read the following license agreement."));
        explanationLabel()->setText(
            tr("Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.\n"
               "Please read and accept the license agreement. If the license agreement is declined,\n"
               "KQDiagnostic will be removed from this machine."));
        acceptButton()->setText(tr("I &accept the terms of the license agreement."));
        declineButton()->setText(tr("I &do not accept the terms of the license agreement."));
    });
    // Without an asterisk declining is a valid answer; ProgressPage reads this field.
    registerField("acceptKQDiagUpgradeRadioButton", acceptButton());
}
