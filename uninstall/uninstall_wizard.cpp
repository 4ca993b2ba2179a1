#include "uninstall_wizard.h"

#include "maintenance_pages.h"
#include "mode_page.h"

#include <utility>

UninstallWizard::UninstallWizard(QWidget* parent) : WizardWindow(parent)
{
    const std::pair<UninstallPageId, QWizardPage*> pages[] = {
        {ModePageId, new ModePage},       {FeaturesPageId, new FeaturesPage}, {KQDiagEULAPageId, new KQDiagEULAPage},
        {InstallPageId, new InstallPage}, {ProgressPageId, new ProgressPage}, {ConclusionPageId, new ConclusionPage},
    };
    for (const auto& [id, page] : pages) setPage(id, page);
    setStartId(ModePageId);
    finishWith(
        [this] { setTexts(tr("Orvenda Maintenance Wizard"), tr("&Next"), tr("&Back"), tr("&Cancel"), tr("&Finish")); });
}
