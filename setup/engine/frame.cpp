// The engine's frame: the command check, the folders of every run, the install folder and
// language, the unpacker, the saved install command line, and the end of the run.
#include "engine.h"

#include "component.h"
#include "files.h"
#include "fresh_folder.h"
#include "process.h"
#include "product.h"
#include "registry.h"
#include "report.h"
#include "run.h"
#include "run_lock.h"
#include "steps.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <optional>
#include <vector>

namespace {

constexpr const wchar_t* kCommands[] = {L"Help", L"List", L"Extract", L"Install", L"Uninstall"};
constexpr const wchar_t* kLanguages[] = {L"cs", L"de",    L"en",    L"es", L"fr", L"it",    L"ja",   L"ko",
                                         L"pl", L"pt-BR", L"pt-PT", L"tr", L"uk", L"zh-CN", L"zh-TW"};
constexpr const wchar_t* kRunOnceKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
// Longer option values are refused: they name no language and no folder that Windows could use.
constexpr size_t kLanguageLimit = 16;
constexpr size_t kTargetLimit = 1023;
// The uninstaller reads the saved install command line back into this many characters.
constexpr size_t kSavedLineLimit = 1024;

bool Command(const EngineRun& run, const wchar_t* word)
{
    return EqualsNoCase(run.argv[1], word);
}

// The Win32 error of a failed lookup, never 0: the run must not look as if it completed.
int LastErrorResult()
{
    const DWORD error = GetLastError();
    return error ? int(error) : int(ERROR_ENVVAR_NOT_FOUND);
}

std::wstring LocaleText(LCTYPE type)
{
    wchar_t text[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16);
    return text;
}

std::wstring TimeNow()
{
    wchar_t text[64] = {};
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 64);
    return text;
}

std::wstring ChooseLanguage()
{
    const std::wstring name = LocaleText(LOCALE_SISO639LANGNAME);
    std::wstring code = name;
    if (EqualsNoCase(name, L"pt") || EqualsNoCase(name, L"zh")) code += L"-" + LocaleText(LOCALE_SISO3166CTRYNAME);
    for (const wchar_t* known : kLanguages) {
        if (EqualsNoCase(code, known)) return code;
    }
    if (EqualsNoCase(name, L"pt")) return L"pt-PT";
    if (EqualsNoCase(name, L"zh")) return L"zh-TW";
    return L"en";
}

bool ValidLanguage(const std::wstring& code)
{
    if (code.size() > kLanguageLimit) return false;
    for (wchar_t c : code) {
        if (!iswalnum(c) && c != L'-') return false;
    }
    return true;
}

std::wstring FullPath(const std::wstring& path)
{
    std::vector<wchar_t> buffer(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr) + 1);
    const DWORD length = GetFullPathNameW(path.c_str(), DWORD(buffer.size()), buffer.data(), nullptr);
    return length && length < buffer.size() ? std::wstring(buffer.data(), length) : path;
}

bool IsAbsolute(const std::wstring& path)
{
    return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
           (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\');
}

std::wstring QuotedIfBlank(const std::wstring& word)
{
    return word.find(L' ') == std::wstring::npos ? word : Quoted(word);
}

std::wstring RunningProgram()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

int ComputeFolders(EngineRun& run)
{
    std::wstring temp;
    if (!lEnv::GetVar(L"TEMP", temp)) {
        lError::Report(L"lEnv::GetVar(L\"TEMP\", WorkDir, MAX_BUF -1)", GetLastError(), 19);
        return LastErrorResult();
    }
    run.workDir = temp + L"\\OrvendaSetup";
    std::wstring why;
    if (const DWORD error = CREATE_FRESH_DIRECTORY(run.workDir, why)) {
        lError::ReportText(L"CREATE_DIRECTORY(WorkDir)", why + L": " + lError::MessageText(error), 22);
        return int(error);
    }
    run.targetDir = run.workDir;
    if (!lEnv::GetVar(L"PROGRAMFILES", run.programFiles)) {
        lError::Report(L"lEnv::GetVar(L\"PROGRAMFILES\", ProgramFiles, MAX_BUF -1)", GetLastError(), 29);
        return LastErrorResult();
    }
    LogPath = run.workDir + L"\\installLog.txt";
    if (!lEnv::GetFolder(CSIDL_COMMON_PROGRAMS, run.oldStartMenu)) {
        lError::Report(L"lEnv::GetFolder(0X0017, OldStartMenu)", GetLastError(), 34);
        return LastErrorResult();
    }
    run.oldStartMenu += L"\\Tarnwell";
    if (!lEnv::GetFolder(CSIDL_COMMON_PROGRAMS, run.startMenu)) {
        lError::Report(L"lEnv::GetFolder(0X0017, StartMenu)", GetLastError(), 37);
        return LastErrorResult();
    }
    run.startMenu += L"\\Orvenda";
    std::wstring systemRoot;
    if (!lEnv::GetVar(L"SystemRoot", systemRoot)) {
        lError::Report(L"lEnv::GetVar(L\"SystemRoot\", SystemDir, MAX_BUF -1)", GetLastError(), 40);
        return LastErrorResult();
    }
    if (!lEnv::GetVar(L"windir", run.windowsDir)) {
        lError::Report(L"lEnv::GetVar(L\"windir\", WindowsDir, MAX_BUF -1)", GetLastError(), 41);
        return LastErrorResult();
    }
    run.systemDir = systemRoot + (run.Wow64() ? L"\\SysWoW64" : L"\\System32");
    run.driverDir = systemRoot + L"\\System32\\Drivers";
    return 0;
}

// Option values that no step could use safely are refused before anything is touched.
bool OptionsAcceptable(const EngineRun& run)
{
    if (run.Has(L"LANG") && !ValidLanguage(lArgs::LastValue)) {
        lError::ReportValue(L"\"LANG=" + lArgs::LastValue + L"\"", -1, 60);
        return false;
    }
    if (run.Has(L"TARGET") && lArgs::LastValue.size() > kTargetLimit) {
        lError::ReportValue(L"\"TARGET too long\"", -1, 61);
        return false;
    }
    return true;
}

bool ConflictingDriverPresent(EngineRun& run)
{
    for (const wchar_t* driver : kConflictingDrivers) {
        bool present;
        {
            lRedirectionOff off(run.system, run.Wow64());
            present = FILE_EXISTS(run.driverDir + L"\\" + driver + L".sys");
        }
        if (present) {
            const std::wstring message = L"Acronis found.  Install aborted.  Use 'FORCE=yes' to override.";
            lLog::Write(message);
            lError::ReportValue(L"L\"" + message + L"\"", -2, 93);
            return true;
        }
    }
    return false;
}

constexpr const wchar_t* kEarlierProducts[] = {PriorProductCode1, PriorProductCode2, PriorProductCode3, L"Tarnwell"};

// What an Install run decides before it touches anything: the install folder, the language and the
// command line that it saves.
struct InstallPlan {
    // The earlier installations' keys, in the order in which they are looked at.
    std::vector<std::wstring> earlierKeys;
    std::wstring targetDir;
    // An earlier installation's folder replaces any TARGET.
    bool earlierFolder = false;
    std::wstring language;
    std::wstring savedCommandLine;
};

// The earlier installations' keys, in the order in which they are looked at.
std::vector<std::wstring> EarlierInstallationKeys()
{
    std::vector<std::wstring> keys;
    for (const wchar_t* name : kEarlierProducts) {
        const std::wstring key = kUninstallRoot + std::wstring(name);
        if (lReg::Exists(HKEY_LOCAL_MACHINE, key.c_str())) keys.push_back(key);
    }
    return keys;
}

// Logs the earlier installations' versions. Their keys stay until the DEFAULT step takes their place.
void LogEarlierInstallations(const std::vector<std::wstring>& keys)
{
    for (const std::wstring& key : keys) {
        std::wstring version;
        lReg::ReadString(HKEY_LOCAL_MACHINE, key.c_str(), L"DisplayVersion", version);
        lLog::Write(L"InstalledVersion: " + version);
    }
}

// The last earlier installation with a readable folder chooses the install folder.
void ChooseInstallFolder(const EngineRun& run, InstallPlan& plan)
{
    for (const std::wstring& key : plan.earlierKeys) {
        std::wstring location;
        if (lReg::ReadString(HKEY_LOCAL_MACHINE, key.c_str(), L"InstallLocation", location) && !location.empty()) {
            plan.targetDir = location;
            plan.earlierFolder = true;
        }
    }
    if (plan.earlierFolder) return;
    if (!run.Has(L"TARGET")) {
        plan.targetDir = run.programFiles + L"\\Orvenda\\Tarnwell";
        return;
    }
    std::wstring target = lArgs::LastValue;
    if (target.size() <= 4 || EqualsNoCase(target, run.windowsDir)) target += L"\\Tarnwell";
    plan.targetDir = FullPath(target);
}

std::wstring InstallCommandLine(const EngineRun& run, const InstallPlan& plan)
{
    std::wstring saved;
    for (int i = 0; i < run.argc; ++i) {
        const std::wstring word = run.argv[i];
        if (StartsNoCase(word, L"PWORD")) continue;
        // The saved word names the folder really used, so that a later run finds the same one.
        const bool target = i > 0 && lArgs::NameMatches(run.argv[i], L"TARGET");
        const bool restated = target && (plan.earlierFolder || !IsAbsolute(word.substr(word.find(L'=') + 1)));
        saved += L"'" + (restated ? L"TARGET=" + plan.targetDir : word) + L"' ";
    }
    if (!run.Has(L"LANG")) saved += L"'LANG=" + plan.language + L"' ";
    if (!run.Has(L"TARGET")) saved += L"'TARGET=" + plan.targetDir + L"' ";
    return saved;
}

// Only reads: the folders it needs are read again, and reported, by the run itself. False, after
// the report, when the saved command line would be longer than the uninstaller can read back.
bool PlanInstall(EngineRun& run, InstallPlan& plan)
{
    if (!lEnv::GetVar(L"PROGRAMFILES", run.programFiles) || !lEnv::GetVar(L"windir", run.windowsDir)) return true;
    plan.earlierKeys = EarlierInstallationKeys();
    ChooseInstallFolder(run, plan);
    if (!run.Has(L"LANG")) plan.language = ChooseLanguage();
    plan.savedCommandLine = InstallCommandLine(run, plan);
    if (plan.savedCommandLine.size() <= kSavedLineLimit) return true;
    lError::ReportValue(L"\"InstallString too long\"", -1, 62);
    return false;
}

void ScheduleRestart(EngineRun& run)
{
    std::wstring command = Quoted(RunningProgram()) + L" ";
    for (int i = 1; i < run.argc; ++i) {
        const std::wstring word = run.argv[i];
        if (StartsNoCase(word, L"RESTART") || StartsNoCase(word, L"PWORD")) continue;
        command += QuotedIfBlank(word) + L" ";
    }
    lLog::Write(command);
    lReg::WriteString(HKEY_LOCAL_MACHINE, kRunOnceKey, L"TarnwellSetup", command);
    lSys::ShutdownNow(nullptr, true, 0, nullptr, true);
}

// Writes the unpacker into the install folder and the work folder.
bool PlaceUnpacker(EngineRun& run)
{
    if (!Enter(run.targetDir) || lComponent::Extract(L"WSC") != 0) {
        lError::ReportValue(L"\"0 == (lComponent::Extract(L\\\"WSC\\\"))\"", -1, 287);
        return false;
    }
    RENAME_FILE(L"WSC.wsc", L"WSC.exe");
    CopyFileW(L"WSC.exe", (run.workDir + L"\\WSC.exe").c_str(), FALSE);
    return true;
}

void RunInstallSteps(EngineRun& run)
{
    using Step = void (*)(EngineRun&);
    for (Step step : {InstallCleanUp, InstallDocs, InstallDefault, InstallConsole, InstallSnapshot, InstallAgent,
                      InstallMount, InstallQuillmark, InstallGlasswick, InstallAmbermoor, InstallQuorlvss,
                      InstallDiagnostics, InstallUninstaller})
        step(run);
}

void RunUninstallSteps(EngineRun& run)
{
    using Step = void (*)(EngineRun&);
    for (Step step :
         {UninstallAgent, UninstallAmbermoor, UninstallQuorlvss, UninstallSnapshot, UninstallMount, UninstallDocs,
          UninstallDiagnostics, UninstallConsole, UninstallQuillmark, UninstallGlasswick, UninstallDefault})
        step(run);
}

// The run continues the install folder's log from a copy: the folder keeps its log until the run's
// end puts the continued one in its place, so that a run stopped part-way loses none of its history.
void ContinueEarlierLog(const EngineRun& run)
{
    const std::wstring earlier = run.targetDir + L"\\Logs\\installLog.txt";
    if (!Enter(run.workDir) || !FILE_EXISTS(earlier)) return;
    if (!CopyFileW(earlier.c_str(), LogPath.c_str(), FALSE))
        lError::Report(L"CopyFile(Logs\\installLog.txt, LogPath)", GetLastError(), 180);
}

void EndRun(EngineRun& run, bool install)
{
    if (install) {
        lLog::Write(TimeNow() + L" END");
        // The folder may be new; the log of the first install is kept like any other.
        CREATE_DIRECTORY(run.targetDir + L"\\Logs");
        if (Enter(run.workDir))
            MOVE_FILE(run.workDir, run.targetDir + L"\\Logs", L"installLog.txt", MOVEFILE_COPY_ALLOWED);
    }
    if (Enter(run.targetDir)) DeleteFileW(L"WSC.exe");
    SET_DIRECTORY(run.workDir + L"\\..");
    REMOVE_FRESH_DIRECTORY(run.workDir);
    if (run.Has(L"POWER", L"reboot")) lSys::Shutdown(nullptr, false, 0, nullptr, true);
    if (run.Has(L"POWER", L"shutdown")) lSys::Shutdown(nullptr, false, 0, nullptr, false);
}

int Execute(EngineRun& run)
{
    bool known = run.argc >= 2;
    if (known) {
        known = false;
        for (const wchar_t* command : kCommands) known = known || Command(run, command);
    }
    if (!known) {
        printUsage();
        return -1;
    }
    if (!OptionsAcceptable(run)) return -1;
    const bool install = Command(run, L"Install");
    const bool uninstall = Command(run, L"Uninstall");
    InstallPlan plan;
    if (install && !PlanInstall(run, plan)) return -1;
    const bool help = Command(run, L"Help");
    const bool list = Command(run, L"List");
    // Help and List hold the lock only while it is free (RunLock::WhileFree).
    std::optional<RunLock> looking;
    if (help || list) looking.emplace(RunLock::WhileFree{});
    if (looking && !looking->Held()) return help ? printUsage() : lComponent::List();
    if (const int failed = ComputeFolders(run)) return failed;
    if (help) return printUsage();
    if (list) return lComponent::List();

    if (install) {
        if (!run.Has(L"FORCE", L"Yes") && ConflictingDriverPresent(run)) return -2;
        LogEarlierInstallations(plan.earlierKeys);
        lLog::Write(L"InstallerVersion: " TARNWELL_PRODUCT_VERSION);
        run.targetDir = plan.targetDir;
        if (!CREATE_DIRECTORY(run.targetDir)) {
            lError::Report(L"CREATE_DIRECTORY(TargetDir)", GetLastError(), 174);
            return LastErrorResult();
        }
        run.language = plan.language;
        run.earlierKeys = plan.earlierKeys;
        ContinueEarlierLog(run);
    }
    if (uninstall) {
        if (!lReg::Exists(HKEY_LOCAL_MACHINE, kProductKey)) {
            lLog::Write(L"Product is not installed");
            lError::ReportValue(L"L\"Product is not installed\"", -1, 253);
            return -1;
        }
        lReg::ReadString(HKEY_LOCAL_MACHINE, kProductKey, L"TargetDir", run.targetDir);
    }
    if (!PlaceUnpacker(run)) return -1;

    lLog::Write(TimeNow() + L" START");
    lLog::Write(L"ACTIVE USER:");
    lProc::RunCmd(L"whoami");
    if (run.Has(L"RESTART", L"now")) ScheduleRestart(run);
    if (EqualsNoCase(run.argv[0], L"ORV-Tarnwell-Setup.exe")) lLog::Write(L"SILENT/CLI INSTALL");
    if (install) {
        run.savedCommandLine = plan.savedCommandLine;
        lLog::Write(run.savedCommandLine);
    }
    lProc::RunCmd(L"systeminfo.exe");

    if (Command(run, L"Extract")) {
        if (Enter(run.workDir)) {
            InstallComponent(run, L"DOCS", run.workDir);
            InstallComponent(run, L"DIAGNOSTICS", run.workDir);
        }
        return run.componentFailed ? -1 : 0;
    }
    if (install)
        RunInstallSteps(run);
    else
        RunUninstallSteps(run);
    EndRun(run, install);
    return run.componentFailed ? -1 : 0;
}

}  // namespace

int setupMain(int argc, wchar_t** argv)
{
    const RunLock lock(ChangesMachine(argc, argv));
    if (lock.Refusal() != 0) return lock.Refusal();
    EngineRun run;
    run.argc = argc;
    run.argv = argv;
    return Execute(run);
}
