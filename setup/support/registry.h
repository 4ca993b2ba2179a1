// Registry wrappers. `ExtraSAM` selects the view: 0 is the default view of a 32-bit process (on
// 64-bit Windows HKLM\SOFTWARE is its Wow6432Node branch), KEY_WOW64_64KEY the native one.
// Every key opened here is closed before the call returns; failures are reported (report.h).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace lReg {

// True when Key opens and, when `value` is given, that value exists.
bool Exists(HKEY base, const wchar_t* key, const wchar_t* value = nullptr, REGSAM extraSam = 0);
// Copies every value and subkey of `source` into `dest`, creating it; values of `dest` that the
// source lacks stay.
bool CopyKey(HKEY base, const wchar_t* source, const wchar_t* dest, REGSAM extraSam = 0);
// Creates Key with every missing parent.
bool CreateKey(HKEY base, const wchar_t* key, REGSAM extraSam = 0);
// Deletes `value`, or without one the key with its whole subtree. False when nothing was deleted.
bool Delete(HKEY base, const wchar_t* key, const wchar_t* value = nullptr, REGSAM extraSam = 0);
// Deletes every subkey of Key and every value that `kept` does not name (ignoring case); the key
// itself stays. False when something could not be deleted.
bool ClearKey(HKEY base, const wchar_t* key, const std::vector<std::wstring>& kept, REGSAM extraSam = 0);
// Reads a value into `data` (`size` bytes). A string is always left terminated within the buffer;
// one that would not fit with its terminator is refused.
bool Read(HKEY base, const wchar_t* key, const wchar_t* name, DWORD type, void* data, DWORD size, REGSAM extraSam = 0);
// Reads a string value of any length.
bool ReadString(HKEY base, const wchar_t* key, const wchar_t* name, std::wstring& text, REGSAM extraSam = 0);
// Writes a value into an existing key and flushes the key. A null or empty name is the default value.
bool Write(HKEY base, const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size,
           REGSAM extraSam = 0);
bool WriteString(HKEY base, const wchar_t* key, const wchar_t* name, const std::wstring& text, REGSAM extraSam = 0);
bool WriteDword(HKEY base, const wchar_t* key, const wchar_t* name, DWORD number, REGSAM extraSam = 0);

}  // namespace lReg
