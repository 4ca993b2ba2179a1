/*
 * Builds the install wizard from its pages and runs it in an application event loop. The pages
 * carry the route in their nextId() methods, so the order of the setPage() calls does not decide
 * it. The exit value is installResult, not what exec() returns.
 */
#include "install_wizard.h"

#include "application.h"
#include "engine_link.h"
#include "wizard_state.h"

#include "diagnostic_pages.h"
#include "destination_page.h"
#include "extract_pages.h"
#include "features_page.h"
#include "final_pages.h"
#include "language_page.h"
#include "progress_pages.h"
#include "setup_type_pages.h"
#include "welcome_pages.h"

#include <cstdio>
#include <unistd.h>

InstallWizard::InstallWizard(QWidget* parent) : WizardWindow(parent)
{
    // The wizard takes ownership of each page. A page's fields become readable through field()
    // once it has been added here.
    setPage(LanguagePageId, new LanguagePage);
    setPage(UpgradePageId, new UpgradePage);
    setPage(IntroPageId, new IntroPage);
    setPage(ExtractPageId, new ExtractPage);
    setPage(LicensePageId, new LicensePage);
    setPage(KQDiagPageId, new KQDiagPage);
    setPage(SetupPageId, new SetupPage);
    setPage(DestinationPageId, new DestinationPage);
    setPage(FeaturesPageId, new FeaturesPage);
    setPage(KQDiagEULAPageId, new KQDiagEULAPage);
    setPage(KQDiagUpgradePageId, new KQDiagUpgradePage);
    setPage(InstallPageId, new InstallPage);
    setPage(ProgressPageId, new ProgressPage);
    setPage(RebootPageId, new RebootPage);
    setPage(ConclusionPageId, new ConclusionPage);
    setStartId(LanguagePageId);
    finishWith([this] {
        setTexts(tr("Orvenda Tarnwell Tenvo Setup Wizard"), tr("&Next"), tr("&Back"), tr("&Cancel"), tr("&Finish"));
    });
}

int runInstallWizard(int argc, char** argv)
{
    Application application(argc, argv);
    Q_INIT_RESOURCE(setup_wizard);
    // The path is inside the Qt resources, so they have to be registered first.
    loadTranslations(":/locale");
    int result = 0;
    {
        InstallWizard wizard;
        wizard.show();
        application.exec();
        result = installResult;
        // A window closed while the extract pass still runs leaves that thread working on the engine's
        // process-wide state; ending here keeps the exit handlers from pulling it away under the thread.
        if (engineRunning) {
            // _exit() does not flush the C streams, so buffered output would be lost without this
            // call.
            std::fflush(nullptr);
            _exit(result);
        }
    }
    return result;
}
