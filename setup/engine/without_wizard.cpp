// Builds without the install wizard: a start without arguments only shows the usage text.
#include "start.h"

int runInstallWizard(int, char**)
{
    return printUsage();
}
