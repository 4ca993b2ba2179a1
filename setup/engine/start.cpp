#include "start.h"

#include "arguments.h"
#include "engine.h"
#include "globals.h"
#include "handles.h"
#include "installed_product.h"
#include "process.h"
#include "product.h"
#include "registry.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kCommandWords[] = {L"Help", L"List", L"Extract", L"Install", L"Uninstall", L"/s"};
constexpr size_t kResponseLineLimit = 1024;

bool ContainsNoCase(const std::wstring& text, const std::wstring& part)
{
    if (part.empty()) return true;
    if (text.size() < part.size()) return false;
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (EqualsNoCase(text.substr(i, part.size()), part)) return true;
    }
    return false;
}

// The first line of the response file, without its line ending; empty when unreadable.
std::wstring ReadResponseLine(const std::wstring& path)
{
    std::ifstream file(path.c_str());
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    if (line.size() > kResponseLineLimit) line.resize(kResponseLineLimit);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const int size = MultiByteToWideChar(CP_ACP, 0, line.data(), int(line.size()), nullptr, 0);
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, line.data(), int(line.size()), wide.data(), size);
    return wide;
}

// Split at every single blank: two blanks give an empty word, an empty line one empty word.
std::vector<std::wstring> SplitAtBlanks(const std::wstring& line)
{
    std::vector<std::wstring> words(1);
    for (wchar_t c : line) {
        if (c == L' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// The same edition and version as this program is installed: hand over to its uninstaller.
bool HandOverToInstalledUninstaller()
{
    if (!EqualsNoCase(findInstalledProduct(), L"Tarnwell")) return false;
    std::wstring value;
    if (!lReg::ReadString(HKEY_LOCAL_MACHINE, kProductKey, L"InstallString", value)) return false;
    const bool savedByTenvo = value.find(L"Tenvo") != std::wstring::npos;
    if (savedByTenvo != tenvoEdition) return false;
    if (!lReg::ReadString(HKEY_LOCAL_MACHINE, kProductKey, L"DisplayVersion", value)) return false;
    if (!EqualsNoCase(value, kProductVersion)) return false;
    if (lReg::ReadString(HKEY_LOCAL_MACHINE, kProductKey, L"UninstallString", value))
        lProc::Start(Quoted(value), 0, SW_SHOWNORMAL);
    return true;
}

}  // namespace

int parseCommandLine(int argc, wchar_t** argv)
{
    std::vector<std::wstring> words(argv, argv + argc);
    bool accepted = false;
    for (const wchar_t* command : kCommandWords) accepted = accepted || ContainsNoCase(words[1], command);
    const bool installerName = ContainsNoCase(words[0], L"msiexec");
    if (!accepted && !installerName) {
        printUsage();
        return -1;
    }
    if (words.size() >= 3 && ContainsNoCase(words[1], L"/s") && ContainsNoCase(words[2], L"/f1") &&
        ContainsNoCase(words[2], L".iss")) {
        const std::wstring line = ReadResponseLine(words[2].substr(3));
        words.erase(words.begin() + 1, words.begin() + 3);
        for (const std::wstring& word : SplitAtBlanks(line)) words.push_back(word);
        if (words.size() < 2) words.emplace_back();
    }
    if (installerName) {
        if (ContainsNoCase(words[1], L"/i"))
            words[1] = L"Install";
        else if (ContainsNoCase(words[1], L"/x"))
            words[1] = L"Uninstall";
    }
    bool install = false;
    bool agreed = false;
    for (const std::wstring& word : words) {
        install = install || EqualsNoCase(word, L"Install");
        agreed = agreed || EqualsNoCase(word, L"IACCEPT=ORVENDA.EULA");
    }
    if (install && !agreed) {
        printUsage();
        return -1;
    }
    installArguments->clear();
    installArguments->append(QStringLiteral("ORV-Tarnwell-Setup.exe"));
    for (size_t i = 1; i < words.size(); ++i) installArguments->append(QString::fromStdWString(words[i]));
    return 0;
}

int setupProgramMain(int argc, wchar_t** wideArgv, char** argv, WizardEntry runWizard)
{
    if (argc > 1) {
        // Refused arguments end with -1, so that a deployment tool sees the refusal.
        if (parseCommandLine(argc, wideArgv) != 0) return -1;
        installResult = setupMain(installArgumentCount(), installArgumentVector());
        return installResult;
    }
    if (HandOverToInstalledUninstaller()) return 0;
    versionParts = QString::fromWCharArray(kProductVersion).split(QLatin1Char('.'));
    return runWizard(argc, argv);
}
