// The state of one engine run, shared by the frame and the component steps.
#pragma once

#include "arguments.h"
#include "environment.h"

#include <initializer_list>
#include <string>
#include <vector>

struct EngineRun {
    int argc = 0;
    wchar_t** argv = nullptr;
    lSysInfo system;

    std::wstring workDir;
    std::wstring programFiles;
    std::wstring oldStartMenu;
    std::wstring startMenu;
    std::wstring systemDir;
    std::wstring windowsDir;
    std::wstring driverDir;
    std::wstring targetDir;
    // Chosen once per Install run when no LANG is given.
    std::wstring language;
    std::wstring savedCommandLine;
    // Install: the uninstall keys of the installations found at the start, which name the install
    // folder until the DEFAULT step has made the product's own entry.
    std::vector<std::wstring> earlierKeys;
    // A component could not be unpacked or moved into place; the run ends with -1.
    bool componentFailed = false;

    bool Has(const wchar_t* option, const wchar_t* value = nullptr) const
    {
        return lArgs::Find(argc, argv, option, value);
    }
    bool Omitted(const wchar_t* component) const { return Has(L"OMIT", component); }
    // The LANG value when given, else the run's language.
    std::wstring Language() const { return Has(L"LANG") ? lArgs::LastValue : language; }
    bool Wow64() const { return system.IsWow64(); }
    // "x64" under Wow64, else "x86": the folder of a component's platform files.
    const wchar_t* PlatformFolder() const { return Wow64() ? L"x64" : L"x86"; }
};

// Makes `folder` current; when it cannot be, reports it and the caller skips what was meant for it.
bool Enter(const std::wstring& folder);
// Installs `component` from the current folder into `dest`, noting a failure in the run.
void InstallComponent(EngineRun& run, const wchar_t* component, const std::wstring& dest);
// Runs a program hidden and waits for it; its exit code is only reported.
void Run(const std::wstring& commandLine);
// The same for a program of the product in the current folder, where a bare name is not looked for:
// that names a program of the system folders (lProc::Start).
void RunLocal(const std::wstring& commandLine);
// Deletes each `names` entry with the same prefix and each suffix.
void DeleteEach(const std::wstring& prefix, std::initializer_list<const wchar_t*> suffixes);
void DeleteEach(std::initializer_list<const wchar_t*> names);
void RemoveEach(std::initializer_list<const wchar_t*> folders);
// Writes an Internet shortcut with the four lines that name `target` as URL and icon.
void WriteInternetShortcut(const std::wstring& file, const std::wstring& target);
// Deletes the key with its subkeys when it opens; otherwise the failed test is reported.
void DeleteKey(HKEY base, const wchar_t* key, REGSAM extraSam = 0);
