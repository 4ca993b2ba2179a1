// The engine library calls the setup program's usage text, which lives with the setup program's
// start-up; the uninstaller links that start-up too and never starts the install wizard from it.
#include "start.h"

int runInstallWizard(int, char**)
{
    return printUsage();
}
