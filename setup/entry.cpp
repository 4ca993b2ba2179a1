// The setup program's entry: the process command line as wide text for the engine, and as 8-bit
// text for the application object; the start-up hands over to the install wizard.
#include "install_wizard.h"
#include "start.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

extern "C" int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int argc = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!wide) return -1;
    std::vector<std::string> narrow;
    for (int i = 0; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_ACP, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size_t(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_ACP, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        narrow.push_back(text);
    }
    std::vector<char*> argv;
    for (std::string& text : narrow) argv.push_back(text.data());
    argv.push_back(nullptr);
    return setupProgramMain(argc, wide, argv.data(), runInstallWizard);
}
