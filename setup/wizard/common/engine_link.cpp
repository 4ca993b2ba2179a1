// The wizards' link to the real engine and support library.
#include "engine_link.h"

#include "environment.h"
#include "installed_product.h"
#include "owner.h"
#include "process.h"
#include "product.h"
#include "registry.h"
#include "run_lock.h"
#include "threads.h"

#include <memory>
#include <vector>

namespace enginelink {

namespace {

// Redirection is switched per thread; the pages switch it on the user-interface thread only.
lSysInfo& systemInfo()
{
    static lSysInfo info;
    return info;
}

}  // namespace

QString findInstalledProduct()
{
    return QString::fromStdWString(::findInstalledProduct());
}

QStringList productKeyNames()
{
    QStringList names;
    for (const wchar_t* name : kInstalledProductKeys) names << QString::fromWCharArray(name);
    return names;
}

std::optional<QString> readMachineString(const QString& key, const QString& name, int capacity)
{
    const std::wstring keyText = key.toStdWString();
    const std::wstring nameText = name.toStdWString();
    if (capacity > 0) {
        std::vector<wchar_t> buffer(size_t(capacity), L'\0');
        if (!lReg::Read(HKEY_LOCAL_MACHINE, keyText.c_str(), nameText.c_str(), REG_SZ, buffer.data(),
                        DWORD(buffer.size() * sizeof(wchar_t)))) {
            return std::nullopt;
        }
        return QString::fromWCharArray(buffer.data());
    }
    std::wstring text;
    if (!lReg::ReadString(HKEY_LOCAL_MACHINE, keyText.c_str(), nameText.c_str(), text)) return std::nullopt;
    return QString::fromStdWString(text);
}

bool machineKeyOpens(const QString& key)
{
    tarnwell::RegistryKey opened;
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.toStdWString().c_str(), 0, KEY_QUERY_VALUE, opened.receive()) ==
           ERROR_SUCCESS;
}

WindowsVersion windowsVersion()
{
    const lSysInfo info;
    return {int(info.osVersion.dwMajorVersion), int(info.osVersion.dwMinorVersion)};
}

bool isWow64()
{
    return systemInfo().IsWow64();
}
void disableWow64Redirection()
{
    systemInfo().DisableWow64FsRedirection();
}
void revertWow64Redirection()
{
    systemInfo().RevertWow64FsRedirection();
}

QThread* createInstallThread()
{
    // Here, on the user-interface thread, which lives to the wizard's end: from its first pass on, the
    // wizard keeps every other run out, and with it out of the work folder that its pages use.
    RunLock::HoldForProcess();
    return new InstallThread;
}
QThread* createDiagnosticThread()
{
    return new KQDiagThread;
}

void requestRestart()
{
    lSys::Shutdown(nullptr, false, 0, nullptr, true);
}

}  // namespace enginelink
