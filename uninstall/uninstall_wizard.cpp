#include "uninstall_wizard.h"

#include "maintenance_pages.h"
#include "mode_page.h"
#include "wizard_look.h"
#include "wizard_state.h"

#include <QEvent>

UninstallWizard::UninstallWizard(QWidget* parent) : QWizard(parent)
{
    setPage(ModePageId, new ModePage);
    setPage(FeaturesPageId, new FeaturesPage);
    setPage(KQDiagEULAPageId, new KQDiagEULAPage);
    setPage(InstallPageId, new InstallPage);
    setPage(ProgressPageId, new ProgressPage);
    setPage(ConclusionPageId, new ConclusionPage);
    setStartId(ModePageId);
    applyWizardLook(*this);
    retranslateUi();
}

void UninstallWizard::reject()
{
    if (closingRefused) return;
    QWizard::reject();
}

void UninstallWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizard::changeEvent(event);
}

void UninstallWizard::retranslateUi()
{
    setWindowTitle(tr("Orvenda Maintenance Wizard"));
    setButtonText(QWizard::NextButton, tr("&Next"));
    setButtonText(QWizard::BackButton, tr("&Back"));
    setButtonText(QWizard::CancelButton, tr("&Cancel"));
    setButtonText(QWizard::FinishButton, tr("&Finish"));
}
