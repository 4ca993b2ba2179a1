#include "component.h"

#include "files.h"
#include "process.h"
#include "report.h"

namespace lResource {

const void* Find(const std::wstring& quotedName, const wchar_t* type, DWORD* size)
{
    *size = 0;
    HRSRC found = FindResourceW(nullptr, quotedName.c_str(), type);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(nullptr, found);
    if (!loaded) return nullptr;
    *size = SizeofResource(nullptr, found);
    if (*size == 0) return nullptr;
    return LockResource(loaded);
}

}  // namespace lResource

namespace lComponent {

DWORD Extract(const std::wstring& word)
{
    const std::wstring quoted = L"\"" + word + L"\"";
    const std::wstring fileName = word + L".wsc";
    lFile file;
    if (!file.Create(fileName, CREATE_ALWAYS)) {
        DWORD error = GetLastError();
        lError::Report(L"handle != INVALID_HANDLE_VALUE", error, 36);
        if (error == 0) error = ERROR_INVALID_HANDLE;
        lError::Report(L"File.Create(FullPath, CREATE_ALWAYS)", error, 30);
        return error;
    }
    DWORD size = 0;
    const void* data = lResource::Find(quoted, L"WSC", &size);
    if (!data) {
        DWORD error = GetLastError();
        if (error == 0) error = ERROR_RESOURCE_DATA_NOT_FOUND;
        lError::Report(L"cmpnt = lResource::Find(QuotedComponent, L\"WSC\", &Size)", error, 33);
        return error;
    }
    if (!file.Write(data, size)) {
        DWORD error = GetLastError();
        lError::Report(L"File.Write((BYTE*)cmpnt, Size)", error, 35);
        return error ? error : ERROR_WRITE_FAULT;
    }
    file.Close();
    return 0;
}

namespace {

BOOL CALLBACK ListName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR)
{
    if (!IS_INTRESOURCE(name)) WriteStream(STD_OUTPUT_HANDLE, std::wstring(name) + L"\n");
    return TRUE;
}

// The unpacker's run for the component whose archive lies in the current folder.
std::wstring UnpackCommand(const std::wstring& word)
{
    return L"cmd.exe /d /q /c ..\\wsc.exe x " + word + L".wsc" + LogRedirection();
}

}  // namespace

int List()
{
    return EnumResourceNamesW(nullptr, L"WSC", ListName, 0) ? 0 : -1;
}

int Install(const std::wstring& word, const std::wstring& dest)
{
    CREATE_DIRECTORY(word);
    if (!SET_DIRECTORY(word)) {
        lError::Report(L"SET_DIRECTORY(Component)", GetLastError(), 255);
        return -1;
    }
    if (Extract(word) != 0) {
        lError::ReportValue(L"\"0 == (lComponent::Extract(Component))\"", -1, 257);
        SET_DIRECTORY(L"..");
        return -1;
    }
    const std::wstring command = UnpackCommand(word);
    lLog::Write(command);
    if (lProc::Start(command) != 0) {
        lError::ReportValue(L"\"0 == (lProc::Start(CommandLine))\"", -1, 266);
        SET_DIRECTORY(L"..");
        return -1;
    }
    DELETE_FILE(word + L".wsc");
    SET_DIRECTORY(L"..");
    if (!MOVE_DIRECTORY(word, dest)) {
        lError::ReportValue(L"\"0 == (MOVE_DIRECTORY(Component, Dest))\"", -1, 272);
        return -1;
    }
    if (const DWORD error = REMOVE_DIRECTORY(word)) lError::Report(L"REMOVE_DIRECTORY(Component)", error, 274);
    return 0;
}

}  // namespace lComponent
