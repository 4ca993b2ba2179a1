#include "threads.h"

#include "engine.h"
#include "environment.h"
#include "globals.h"
#include "process.h"
#include "run_lock.h"

#include <cstring>

namespace {

wchar_t* NewWide(const wchar_t* text)
{
    const size_t length = wcslen(text);
    wchar_t* copy = new wchar_t[length + 1];
    std::memcpy(copy, text, (length + 1) * sizeof(wchar_t));
    return copy;
}

}  // namespace

void InstallThread::run()
{
    // A Modify's two passes run inside one lock, so that no other run comes between them.
    const RunLock lock(maintenanceMode == QLatin1String("Modify"));
    if (lock.Refusal() != 0) {
        installResult = lock.Refusal();
        return;
    }
    if (maintenanceMode == QLatin1String("Modify")) {
        wchar_t** removal =
            new wchar_t* [4] { NewWide(L"Setup.exe"), NewWide(L"Uninstall"), NewWide(L"MODIFY=TRUE"), nullptr };
        setupMain(3, removal);
    }
    installResult = setupMain(installArgumentCount(), installArgumentVector());
}

void KQDiagThread::run()
{
    std::wstring temp;
    lEnv::GetVar(L"TEMP", temp);
    // Quoted, so that a TEMP with blanks names no other program.
    const std::wstring tool = Quoted(temp + L"\\OrvendaSetup\\SupportOnly\\bin\\kqdiagnostic.exe");
    lProc::Start(tool + L" --preinstall", 0, SW_SHOWNORMAL);
}
