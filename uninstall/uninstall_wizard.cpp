#include "uninstall_wizard.h"

#include "maintenance_pages.h"
#include "mode_page.h"

UninstallWizard::UninstallWizard(QWidget* parent) : WizardWindow(parent)
{
    setPage(ModePageId, new ModePage);
    setPage(FeaturesPageId, new FeaturesPage);
    setPage(KQDiagEULAPageId, new KQDiagEULAPage);
    setPage(InstallPageId, new InstallPage);
    setPage(ProgressPageId, new ProgressPage);
    setPage(ConclusionPageId, new ConclusionPage);
    setStartId(ModePageId);
    finishWith(
        [this] { setTexts(tr("Orvenda Maintenance Wizard"), tr("&Next"), tr("&Back"), tr("&Cancel"), tr("&Finish")); });
}
