// MOUNT: the mount driver, the shell extension, the image-file classes and the drive-letter applet.
#include "files.h"
#include "process.h"
#include "registry.h"
#include "sres.h"
#include "steps.h"

namespace {

constexpr wchar_t kClasses[] = L"SOFTWARE\\Classes\\";
constexpr wchar_t kRunKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

void WriteClass(const std::wstring& key, const wchar_t* name, const std::wstring& data)
{
    lReg::WriteString(HKEY_LOCAL_MACHINE, (kClasses + key).c_str(), name, data);
}

void WriteBoth(const std::wstring& subkey, const wchar_t* name, const std::wstring& data)
{
    WriteClass(L"kqf.zrmntwiz\\" + subkey, name, data);
    WriteClass(L"kqi.zrmntwiz\\" + subkey, name, data);
}

struct MountCommands {
    std::wstring icon;
    std::wstring wizard;
    std::wstring Command(const wchar_t* verb) const { return wizard + L" " + verb + L" \"%1\""; }
};

bool OtherMountUserInstalled(const EngineRun& run)
{
    return FILE_EXISTS(run.programFiles + L"\\Orvenda\\Corvath\\Corvath.exe") ||
           lReg::Exists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Orvenda\\Ulmo") ||
           lReg::Exists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wow6432Node\\Orvenda\\Ulmo");
}

void WriteApplicationVerbs(const MountCommands& m)
{
    const std::wstring shell = L"Applications\\zrmntwiz.exe\\shell\\";
    lReg::WriteString(HKEY_CLASSES_ROOT, (shell + L"open").c_str(), L"Icon", m.icon);
    lReg::WriteString(HKEY_CLASSES_ROOT, (shell + L"Quick.open").c_str(), L"Icon", m.icon);
    lReg::WriteString(HKEY_CLASSES_ROOT, (shell + L"open\\command").c_str(), nullptr, m.Command(L"/MOUNTEX"));
    lReg::WriteString(HKEY_CLASSES_ROOT, (shell + L"Quick.open\\command").c_str(), nullptr, m.Command(L"/QUICKMOUNT"));
}

void WriteImageClasses(const MountCommands& m)
{
    WriteBoth(L"DefaultIcon", nullptr, m.icon);
    WriteBoth(L"shell\\open\\command", nullptr, m.Command(L"/MOUNT"));
    WriteBoth(L"shell\\open", L"Icon", m.icon);
    WriteBoth(L"shell\\Quick.open\\command", nullptr, m.Command(L"/QUICKMOUNT"));
    WriteBoth(L"shell\\Quick.open", L"Icon", m.icon);
    WriteClass(L"Orvenda.VhdxFile\\shell\\open\\command", nullptr, m.Command(L"/MOUNTEX"));
    WriteClass(L"Orvenda.VhdxFile\\shell\\Quick.open\\command", nullptr, m.Command(L"/QUICKMOUNT"));
    WriteClass(L"Orvenda.VhdxFile\\shell\\open", L"Icon", m.icon);
    WriteClass(L"Orvenda.VhdxFile\\shell\\Quick.open", L"Icon", m.icon);
}

}  // namespace

void InstallMount(EngineRun& run)
{
    if (run.Omitted(L"MOUNT") || !Enter(run.targetDir)) return;
    const std::wstring& t = run.targetDir;
    const std::wstring language = run.Language();
    InstallComponent(run, L"MOUNT", t);
    MOVE_FILE(L"sres", L".", L"zrmntwiz_" + language + L".sres", MOVEFILE_COPY_ALLOWED);
    REMOVE_DIRECTORY(L"sres");
    if (Enter(run.PlatformFolder())) {
        lRedirectionOff off(run.system, run.Wow64());
        MOVE_FILE(L".", run.driverDir, L"zrmount.sys", MOVEFILE_COPY_ALLOWED);
        MOVE_FILE(L".", t, L"zrimgmnt.dll", MOVEFILE_COPY_ALLOWED);
    }
    const MountCommands m{Quoted(t + L"\\Shield.ico"), Quoted(t + L"\\zrmntwiz.exe")};
    if (Enter(t) && Enter(L"reg")) {
        Run(L"regedit.exe /s /q right-click_" + language + L".reg");
        if (run.system.WindowsEightOrLater()) Run(L"regedit.exe /s /q Vhdx62_" + language + L".reg");
    }
    if (run.system.WindowsEightOrLater()) {
        WriteApplicationVerbs(m);
    } else {
        const std::wstring vhdx = std::wstring(kClasses) + L".vhdx";
        lReg::CreateKey(HKEY_LOCAL_MACHINE, vhdx.c_str());
        lReg::WriteString(HKEY_LOCAL_MACHINE, vhdx.c_str(), nullptr, L"Orvenda.VhdxFile");
    }
    if (!Enter(t)) return;
    WriteImageClasses(m);
    Run(L"regedit.exe /s /q zrmount.reg");
    DELETE_FILE(L"zrmount.reg");
    // Quoted, so that a folder with blanks starts the applet and nothing else.
    lReg::WriteString(HKEY_LOCAL_MACHINE, kRunKey, L"Orvenda Mount Notifier", Quoted(t + L"\\Bellwick.exe"));
    Run(L"regsvr32.exe /s zrimgmnt.dll");
    RemoveEach({L"x64", L"x86", L"reg"});
}

void UninstallMount(EngineRun& run)
{
    if (run.Omitted(L"MOUNT") || OtherMountUserInstalled(run)) return;
    {
        lRedirectionOff off(run.system, run.Wow64());
        DeleteFileW((run.driverDir + L"\\zrmount.sys").c_str());
    }
    for (const wchar_t* key : {L"SYSTEM\\CurrentControlSet\\services\\zrmount", L"SOFTWARE\\Classes\\kqf.zrmntwiz",
                               L"SOFTWARE\\Classes\\kqi.zrmntwiz", L"SOFTWARE\\Classes\\.kqf",
                               L"SOFTWARE\\Classes\\.kqi", L"SOFTWARE\\Classes\\Orvenda.VhdxFile"})
        DeleteKey(HKEY_LOCAL_MACHINE, key);
    DeleteKey(HKEY_CLASSES_ROOT, L"Applications\\zrmntwiz.exe");
    if (run.system.WindowsEightOrLater()) {
        lReg::WriteString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\.vhdx", nullptr, L"Windows.VhdFile");
        lReg::Delete(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.vhdx");
    } else {
        lReg::Delete(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\.vhdx");
    }
    if (!Enter(run.targetDir)) return;
    DeleteEach(L"zrmntwiz", kStringFileSuffixes);
    DeleteEach({L"zrmntwiz.exe", L"zrimgmnt.dll", L"mount.exe", L"Bellwick.exe", L"zrmountapi.dll"});
}
