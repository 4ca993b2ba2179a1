#include "registry.h"

#include "owner.h"
#include "report.h"

#include <shlwapi.h>

#include <algorithm>
#include <vector>

namespace {

bool Fails(LONG status, const wchar_t* expression, int line)
{
    if (status == ERROR_SUCCESS) return false;
    lError::Report(expression, DWORD(status), line);
    return true;
}

bool IsString(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The names of a key's subkeys, or of its values. They are gathered before anything is deleted,
// since a deletion renumbers what an enumeration has not reached yet.
std::vector<std::wstring> Names(HKEY key, bool subkeys)
{
    DWORD subkeyCount = 0, longestSubkey = 0, valueCount = 0, longestValue = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeyCount, &longestSubkey, nullptr, &valueCount,
                         &longestValue, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return {};
    std::vector<wchar_t> name((subkeys ? longestSubkey : longestValue) + 1);
    std::vector<std::wstring> names;
    for (DWORD index = 0; index < (subkeys ? subkeyCount : valueCount); ++index) {
        DWORD length = DWORD(name.size());
        const LONG status = subkeys
                                ? RegEnumKeyExW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr)
                                : RegEnumValueW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_SUCCESS) names.emplace_back(name.data(), length);
    }
    return names;
}

bool Listed(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::wstring& listed) { return _wcsicmp(listed.c_str(), name.c_str()) == 0; });
}

}  // namespace

namespace lReg {

bool Exists(HKEY base, const wchar_t* key, const wchar_t* value, REGSAM extraSam)
{
    tarnwell::RegistryKey handle;
    const LONG opened = RegOpenKeyExW(base, key, 0, KEY_QUERY_VALUE | extraSam, handle.receive());
    if (opened != ERROR_SUCCESS) {
        SetLastError(DWORD(opened));
        return false;
    }
    if (!value) return true;
    DWORD length = 0;
    const LONG queried = RegQueryValueExW(handle.get(), value, nullptr, nullptr, nullptr, &length);
    SetLastError(DWORD(queried));
    return !Fails(queried, L"RegQueryValueEx(hKey, Value, 0, 0, 0, &Len)", 30);
}

bool CopyKey(HKEY base, const wchar_t* source, const wchar_t* dest, REGSAM extraSam)
{
    {
        tarnwell::RegistryKey probe;
        if (RegOpenKeyExW(base, source, 0, KEY_QUERY_VALUE, probe.receive()) != ERROR_SUCCESS) return false;
    }
    tarnwell::RegistryKey from;
    if (Fails(RegOpenKeyExW(base, source, 0, KEY_READ | extraSam, from.receive()),
              L"RegOpenKeyEx(Base, Source, 0, KEY_READ | ExtraSAM, &hkSrc)", 49))
        return false;
    tarnwell::RegistryKey to;
    if (Fails(RegCreateKeyExW(base, dest, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS | extraSam, nullptr,
                              to.receive(), nullptr),
              L"RegCreateKeyEx(Base, Dest, 0 , 0, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS | ExtraSAM, 0, &hkDest, 0)",
              50))
        return false;
    return !Fails(SHCopyKeyW(from.get(), nullptr, to.get(), 0), L"SHCopyKey(Base, Source, hkDest, 0)", 51);
}

bool CreateKey(HKEY base, const wchar_t* key, REGSAM extraSam)
{
    tarnwell::RegistryKey handle;
    return !Fails(RegCreateKeyExW(base, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS | extraSam, nullptr,
                                  handle.receive(), nullptr),
                  L"RegCreateKeyEx(Base, Key, 0 , 0, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS | ExtraSAM, 0, &hKey, 0)",
                  64);
}

bool Delete(HKEY base, const wchar_t* key, const wchar_t* value, REGSAM extraSam)
{
    if (!Exists(base, key, value, 0)) {
        const DWORD error = GetLastError();
        lError::Report(L"Exists(Base, Key, Value)", error, 76);
        // Nothing was deleted, so this is never a success, whatever the last error says.
        return false;
    }
    if (value) {
        tarnwell::RegistryKey handle;
        if (Fails(RegOpenKeyExW(base, key, 0, KEY_ALL_ACCESS | extraSam, handle.receive()),
                  L"RegOpenKeyEx(Base, Key, 0, KEY_ALL_ACCESS | ExtraSAM, &hKey)", 80))
            return false;
        return !Fails(RegDeleteValueW(handle.get(), value), L"RegDeleteValue(hKey, Value)", 81);
    }
    if (extraSam == 0) return !Fails(SHDeleteKeyW(base, key), L"SHDeleteKey(Base, Key)", 86);
    // SHDeleteKey knows only the default view; the other view is reached through a key opened in it.
    tarnwell::RegistryKey handle;
    if (Fails(RegOpenKeyExW(base, key, 0, KEY_ALL_ACCESS | extraSam, handle.receive()),
              L"RegOpenKeyEx(Base, Key, 0, KEY_ALL_ACCESS | ExtraSAM, &hKey)", 80))
        return false;
    return !Fails(SHDeleteKeyW(handle.get(), L""), L"SHDeleteKey(Base, Key)", 86);
}

bool ClearKey(HKEY base, const wchar_t* key, const std::vector<std::wstring>& kept, REGSAM extraSam)
{
    tarnwell::RegistryKey handle;
    if (Fails(RegOpenKeyExW(base, key, 0, KEY_ALL_ACCESS | extraSam, handle.receive()),
              L"RegOpenKeyEx(Base, Key, 0, KEY_ALL_ACCESS | ExtraSAM, &hKey)", 80))
        return false;
    bool cleared = true;
    for (const std::wstring& subkey : Names(handle.get(), true))
        cleared = !Fails(SHDeleteKeyW(handle.get(), subkey.c_str()), L"SHDeleteKey(Base, Key)", 86) && cleared;
    for (const std::wstring& value : Names(handle.get(), false)) {
        if (Listed(kept, value)) continue;
        cleared = !Fails(RegDeleteValueW(handle.get(), value.c_str()), L"RegDeleteValue(hKey, Value)", 81) && cleared;
    }
    return cleared;
}

bool Read(HKEY base, const wchar_t* key, const wchar_t* name, DWORD type, void* data, DWORD size, REGSAM extraSam)
{
    if (!Exists(base, key, name, extraSam)) {
        lError::Report(L"Exists(Base, Key, Name, ExtraSAM)", GetLastError(), 133);
        return false;
    }
    tarnwell::RegistryKey handle;
    if (Fails(RegOpenKeyExW(base, key, 0, KEY_READ | extraSam, handle.receive()),
              L"RegOpenKeyEx(Base, Key, 0, KEY_READ | ExtraSAM, &hKey)", 134))
        return false;
    // Read into a copy so that a refused value leaves the caller's buffer as it was.
    std::vector<BYTE> copy(size);
    DWORD storedType = 0;
    DWORD length = size;
    LONG status = RegQueryValueExW(handle.get(), name, nullptr, &storedType, copy.data(), &length);
    const bool terminated = !IsString(type) || (length >= sizeof(wchar_t) && length <= size &&
                                                reinterpret_cast<wchar_t*>(copy.data())[length / 2 - 1] == L'\0');
    if (status == ERROR_SUCCESS && IsString(type) && !terminated) {
        // Room for a terminator that the stored value lacks.
        if (length + sizeof(wchar_t) <= size) {
            copy[length] = 0;
            copy[length + 1] = 0;
        } else {
            status = ERROR_MORE_DATA;
        }
    }
    if (Fails(status, L"RegQueryValueEx(hKey, Name, 0, &Type, Data, &Size)", 135)) return false;
    std::copy(copy.begin(), copy.end(), static_cast<BYTE*>(data));
    return true;
}

bool ReadString(HKEY base, const wchar_t* key, const wchar_t* name, std::wstring& text, REGSAM extraSam)
{
    DWORD length = 0;
    {
        tarnwell::RegistryKey handle;
        if (RegOpenKeyExW(base, key, 0, KEY_READ | extraSam, handle.receive()) == ERROR_SUCCESS)
            RegQueryValueExW(handle.get(), name, nullptr, nullptr, nullptr, &length);
    }
    std::vector<wchar_t> buffer(length / 2 + 2, L'\0');
    if (!Read(base, key, name, REG_SZ, buffer.data(), DWORD(buffer.size() * 2), extraSam)) return false;
    text = buffer.data();
    return true;
}

bool Write(HKEY base, const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size,
           REGSAM extraSam)
{
    tarnwell::RegistryKey handle;
    if (Fails(RegOpenKeyExW(base, key, 0, KEY_ALL_ACCESS | extraSam, handle.receive()),
              L"RegOpenKeyEx(Base, Key, 0, KEY_ALL_ACCESS | ExtraSAM, &hKey)", 166))
        return false;
    if (Fails(
            RegSetValueExW(handle.get(), name && *name ? name : nullptr, 0, type, static_cast<const BYTE*>(data), size),
            L"RegSetValueEx(hKey, Name, 0, Type, Data, DataSize)", 167))
        return false;
    return !Fails(RegFlushKey(handle.get()), L"RegFlushKey(hKey)", 168);
}

bool WriteString(HKEY base, const wchar_t* key, const wchar_t* name, const std::wstring& text, REGSAM extraSam)
{
    return Write(base, key, name, REG_SZ, text.c_str(), DWORD((text.size() + 1) * 2), extraSam);
}

bool WriteDword(HKEY base, const wchar_t* key, const wchar_t* name, DWORD number, REGSAM extraSam)
{
    return Write(base, key, name, REG_DWORD, &number, sizeof number, extraSam);
}

}  // namespace lReg
