// Uninstall: the installed product's maintenance program.
#include "application.h"
#include "uninstall_wizard.h"
#include "wizard_state.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    Q_INIT_RESOURCE(uninstall_wizard);
    loadTranslations(":/locale");
    UninstallWizard wizard;
    wizard.show();
    application.exec();
    // The exit code tells a caller whether the operation completed.
    return installResult;
}
