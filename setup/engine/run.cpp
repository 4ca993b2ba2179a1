#include "run.h"

#include "component.h"
#include "files.h"
#include "process.h"
#include "registry.h"
#include "report.h"

// cmd looks for the programs that the steps name to it (net.exe, taskkill.exe, whoami,
// systeminfo.exe, ..\wsc.exe) in its current folder first, which is the one made current here. So
// every program is started in the work folder, the install folder, the common start menu or a folder
// inside them, which only administrators can write.
bool Enter(const std::wstring& folder)
{
    if (SET_DIRECTORY(folder)) return true;
    lError::Report(L"SET_DIRECTORY(" + folder + L")", GetLastError(), 300);
    return false;
}

void InstallComponent(EngineRun& run, const wchar_t* component, const std::wstring& dest)
{
    if (lComponent::Install(component, dest) != 0) run.componentFailed = true;
}

void Run(const std::wstring& commandLine)
{
    lProc::Start(commandLine);
}

void RunLocal(const std::wstring& commandLine)
{
    Run(L".\\" + commandLine);
}

void DeleteEach(const std::wstring& prefix, std::initializer_list<const wchar_t*> suffixes)
{
    for (const wchar_t* suffix : suffixes) DELETE_FILE(prefix + suffix);
}

void DeleteEach(std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names) DELETE_FILE(name);
}

void RemoveEach(std::initializer_list<const wchar_t*> folders)
{
    for (const wchar_t* folder : folders) REMOVE_DIRECTORY(folder);
}

void WriteInternetShortcut(const std::wstring& file, const std::wstring& target)
{
    lLog::Write(L"[InternetShortcut]", file);
    lLog::Write(L"URL=file:" + target, file);
    lLog::Write(L"IconIndex=0", file);
    lLog::Write(L"IconFile=" + target, file);
}

void DeleteKey(HKEY base, const wchar_t* key, REGSAM extraSam)
{
    lReg::Delete(base, key, nullptr, extraSam);
}
