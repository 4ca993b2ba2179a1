// The usage text of the command line, which the engine also writes when it knows no command word.
#include "engine.h"

#include <windows.h>

#include <string>

int printUsage()
{
    static const char* const lines[] = {
        "=============================Commands===========================",
        " Install IACCEPT=ORVENDA.EULA [TARGET=] [LANG=] [OMIT=] [POWER=] [FORCE=]",
        " Uninstall [POWER=]",
        "",
        "------------------------------EULA------------------------------",
        " The IACCEPT parameter is required and indicates the acceptance of the Orvenda EULA.",
        " If the IACCEPT parameter is omitted, or the value is not ORVENDA.EULA, the product will not install.",
        "",
        "-----------------------------[OPTIONS]--------------------------",
        " OMIT={Agent, Console, Docs, Mount, Ambermoor}",
        " POWER={Reboot, Shutdown}",
        " FORCE={Yes, No}",
        " \"TARGET=C:\\Some other\\directory\"",
        " LANG=Some language identifier such as 'zh-cn'",
        "",
        ".............................examples...........................",
        " Install EULA OMIT=Console POWER=Reboot TARGET=D:\\Tools LANG=ja-jp",
        " Uninstall POWER=Shutdown",
        "",
        "..............................notes.............................",
        " The ADD option is only functional to include the KQDiagnostic tool with install.",
        " The FORCE option is only used to force install if components of Acronis True Image (such as snapman.sys) "
        "are present.",
        "",
    };
    // One debugger message a line, as Qt's debug output writes it in a program without a console.
    for (const char* line : lines) OutputDebugStringA(*line ? (std::string(line) + " \n").c_str() : "\n");
    return 0;
}
