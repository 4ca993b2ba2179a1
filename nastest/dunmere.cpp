// DunmereTest: a console menu with which a person tries the NAS client library by hand. It keeps one
// session for the whole run; every option reads its words, calls one export and prints whether it
// passed, and the records it got, which it then gives back.
#include <cstdio>
#include <string>
#include <vector>

#include "console_input.h"
#include "nimbrel.h"

using dunmere::ReadNumber;
using dunmere::ReadWord;

namespace {

constexpr size_t kWord = 50;
constexpr int64_t kShareNameExists = 0x3C614E51;

const wchar_t* const kMenu[] = {
    L"\n 1. GetAPIVersion",
    L"\n 2. LogIn [NAS_IP/hostname] [username] [password]",
    L"\n 3. LogOut",
    L"\n 4. CreateNASUser [user] [password] [groupname] [email]",
    L"\n 5. DeleteNASUser [user]",
    L"\n 6. EnumerateVolumes",
    L"\n 7. CreateDefaultVolume",
    L"\n 8. CreateShare [sharename] [volumename] [sharetype]",
    L"\n 9. DeleteShare [sharename] [volumename]",
    L"\n 10. GetShareAttribute [sharename] [volumename]",
    L"\n 11. SetShareAttribute [sharename] [volumename] [attributename] [attributevalue]",
    L"\n 12. GrantPermissions [sharename] [volumename] [user] [readOnly]",
    L"\n 13. RenameShare [oldsharename] [volumename] [newsharename]",
    L"\n 14. CreateSnapshot [sharename] [volumename] [snapshotname] [snapshotype]",
    L"\n 15. DeleteSnapshot [sharename] [volumename] [snapshotname] [snapshotype]",
    L"\n 16. ResetCountdown [sharename] [volumename]",
    L"\n 17. SendLogMessage [severity] [logcontent]",
    L"\n 18. SendEmailMessage [subject] [body] [priority]",
    L"\n 19. EnumerateSnapshots [sharename] [volumename] [offset] [count] [snapshottype]",
    L"\n 20. AddGroup [groupname]",
    L"\n 21. GrantGroupAccess [groupname]",
    L"\n 22. ProhibitGroupAccess [groupname]",
    L"\n 23. EnumerateNASUsers [offset] [count]",
    L"\n 24. GetSystemInformation",
    L"\n 25. EnableLogFile [fileName] [maxFileSize]",
};

NASSession g_session = nullptr;

// Reads the words of an option in order; false when one of them did not fit its buffer.
bool Words(std::initializer_list<std::pair<std::wstring*, size_t>> words)
{
    bool fits = true;
    for (const auto& w : words) fits = ReadWord(*w.first, w.second) && fits;
    return fits;
}

bool Report(int64_t result, const wchar_t* passed, const wchar_t* failed)
{
    wprintf(L"%ls", result == 0 ? passed : failed);
    return result == 0;
}

// An option whose words did not fit fails without calling the library.
constexpr int64_t kNotCalled = 1;

void Option(int option)
{
    std::wstring a, b, c, d, e;
    int n1 = 0, n2 = 0;
    switch (option) {
        case 1: {
            wchar_t version[20] = {};
            GetAPIVersion(version);
            wprintf(L"\nVersion of library %ls\n\n", version);
            break;
        }
        case 2: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}});
            Report(fits ? LogIn(a.c_str(), b.c_str(), c.c_str(), &g_session) : kNotCalled, L"\nLogIn success.",
                   L"\nLogIn failed.");
            break;
        }
        case 3:
            Report(LogOut(g_session), L"\nLogOut Passed.", L"\nLogOut failed.");
            g_session = nullptr;
            break;
        case 4: {
            wprintf(L"\nEnter Parameters:");
            int32_t existed = 0;
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}, {&d, kWord}});
            Report(fits ? CreateNASUser(g_session, a.c_str(), b.c_str(), c.c_str(), d.c_str(), &existed) : kNotCalled,
                   L"\nCreateNASUser Passed.", L"\nCreateNASUser failed.");
            wprintf(L"\n user_in_group[%d]", existed);
            break;
        }
        case 5: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}});
            Report(fits ? DeleteNASUser(g_session, a.c_str()) : kNotCalled, L"\nDeleteNASUser Passed.",
                   L"\nDeleteNASUser failed.");
            break;
        }
        case 6: {
            NASVolume** volumes = nullptr;
            int32_t count = 0;
            if (Report(EnumerateVolumes(g_session, &volumes, &count), L"\nEnumerateZFSVolumes Passed.",
                       L"\nEnumerateZFSVolumes failed.")) {
                for (int32_t i = 0; i < count; ++i) wprintf(L"\n Volume[%d]:[%ls]", i + 1, volumes[i]->Volume_Name);
                FreeVolumeStructs(volumes, count);
            }
            break;
        }
        case 7: {
            wprintf(L"\n CreateDefaultVolume: \n ");
            wprintf(L"\nEnter Volume Name:");
            bool fits = Words({{&a, kWord}});
            Report(fits ? CreateDefaultVolume(g_session, a.c_str()) : kNotCalled, L"\nCreateDefaultVolume Passed.",
                   L"\nCreateDefaultVolume failed.");
            break;
        }
        case 8: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}});
            int64_t result = fits ? CreateShare(g_session, a.c_str(), b.c_str(), c.c_str()) : kNotCalled;
            Report(result, L"\nCreateShare Passed.", L"\nCreateShare failed.");
            if (result == kShareNameExists) wprintf(L"\n Share name exists");
            break;
        }
        case 9: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}});
            Report(fits ? DeleteShare(g_session, a.c_str(), b.c_str()) : kNotCalled, L"\nDeleteShare Passed.",
                   L"\nDeleteShare failed.");
            break;
        }
        case 10: {
            wprintf(L"\n GetShareAttribute: ");
            wprintf(L"\nEnter Parameters:");
            NASShare* share = nullptr;
            bool fits = Words({{&a, kWord}, {&b, kWord}});
            int64_t result = fits ? GetShareAttribute(g_session, a.c_str(), b.c_str(), &share) : kNotCalled;
            if (Report(result == 0 && !share ? kNotCalled : result, L"\n GetShareAttribute passed.",
                       L"\n GetShareAttribute failed ")) {
                wprintf(
                    L"\n Share_Name[%ls] Volume_Name[%ls] Compression[%ls] Dedup[%ls] VisibleSnapshot[%ls] "
                    L"VisibleSnapshotFolder[%ls] TotalSnapshotCount[%d]",
                    share->Share_Name, share->Volume_Id, share->Compression, share->Dedup, share->VisibleSnapshot,
                    share->VisibleSnapFolder, share->TotalSnapshotCount);
                FreeShare(share);
            }
            break;
        }
        case 11: {
            wprintf(L"\n SetShareAttribute: Enter Parameters:\n ");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}, {&d, kWord}});
            Report(fits ? SetShareAttribute(g_session, a.c_str(), b.c_str(), c.c_str(), d.c_str()) : kNotCalled,
                   L"\nSetShareAttribute Passed.", L"\nSetShareAttribute failed.");
            break;
        }
        case 12: {
            wprintf(L"\n GrantPermissions: Enter Parameters: ");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}});
            ReadNumber(n1);
            Report(fits ? GrantPermissions(g_session, a.c_str(), b.c_str(), c.c_str(), n1) : kNotCalled,
                   L"\nGrantPermissions Passed.", L"\nGrantPermissions failed.");
            break;
        }
        case 13: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}});
            Report(fits ? RenameShare(g_session, a.c_str(), b.c_str(), c.c_str()) : kNotCalled,
                   L"\nRenameShare Passed.", L"\nRenameShare failed.");
            break;
        }
        case 14:
        case 15: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}, {&c, kWord}, {&d, kWord}});
            if (option == 14)
                Report(fits ? CreateSnapshot(g_session, a.c_str(), b.c_str(), c.c_str(), d.c_str()) : kNotCalled,
                       L"\nCreateSnapshot Passed.", L"\nCreateSnapshot failed.");
            else
                Report(fits ? DeleteSnapshot(g_session, a.c_str(), b.c_str(), c.c_str(), d.c_str()) : kNotCalled,
                       L"\nDeleteSnapshot Passed.", L"\nDeleteSnapshot failed.");
            break;
        }
        case 16: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}});
            Report(fits ? ResetCountDown(g_session, a.c_str(), b.c_str()) : kNotCalled, L"\nResetCountDown Passed.",
                   L"\nResetCountDown failed.");
            break;
        }
        case 17: {
            wprintf(L"\n SendLogMessage: Enter Parameters: \n ");
            bool fits = Words({{&a, kWord}, {&b, 4096}});
            Report(fits ? SendLogMessage(g_session, a.c_str(), b.c_str()) : kNotCalled, L"\nSendLogMessage Passed.",
                   L"\nSendLogMessage failed.");
            break;
        }
        case 18: {
            wprintf(L"\nEnter Parameters:");
            bool fits = Words({{&a, 500}, {&b, 5000}, {&c, kWord}});
            Report(fits ? SendEmail(g_session, a.c_str(), b.c_str(), c.c_str()) : kNotCalled, L"\nSendEmail Passed.",
                   L"\nSendEmail failed.");
            break;
        }
        case 19: {
            wprintf(L"\nEnumerateSnapshots. Enter Parameters:");
            bool fits = Words({{&a, kWord}, {&b, kWord}});
            ReadNumber(n1);
            ReadNumber(n2);
            fits = Words({{&c, kWord}}) && fits;
            NASSnapshot** snapshots = nullptr;
            int32_t count = 0;
            bool passed = Report(fits ? EnumerateSnapshots(g_session, a.c_str(), b.c_str(), n1,
                                                           static_cast<uint32_t>(n2), c.c_str(), &snapshots, &count)
                                      : kNotCalled,
                                 L"\nEnumerateSnapshots Passed.", L"\nEnumerateSnapshots failed.");
            wprintf(L"\n ret_count[%d]", count);
            if (passed) {
                for (int32_t i = 0; i < count; ++i)
                    wprintf(
                        L"\n Snapshot[%d] Volume_Name[%ls] Share_Name[%ls] Snapshot_Name[%ls] Snapshot_Type[%ls] "
                        L"Created_On[%ls]",
                        i + 1, snapshots[i]->Volume_Name, snapshots[i]->Share_Name, snapshots[i]->Snapshot_Name,
                        snapshots[i]->Snapshot_Type, snapshots[i]->Snapshot_CreatedOn);
                FreeSnapshotStructs(snapshots, count);
            }
            break;
        }
        case 20:
        case 21:
        case 22: {
            wprintf(L"\nEnter Group Name:");
            bool fits = Words({{&a, kWord}});
            if (option == 20)
                Report(fits ? AddGroup(g_session, a.c_str()) : kNotCalled, L"\nAddGroup Passed.",
                       L"\nAddGroup failed.");
            else if (option == 21)
                Report(fits ? GrantGroupAccess(g_session, a.c_str()) : kNotCalled, L"\nGrantGroupAccess Passed.",
                       L"\nGrantGroupAccess failed.");
            else
                Report(fits ? ProhibitGroupAccess(g_session, a.c_str()) : kNotCalled, L"\nProhibitGroupAccess Passed.",
                       L"\nProhibitGroupAccess failed.");
            break;
        }
        case 23: {
            ReadNumber(n1);
            ReadNumber(n2);
            NASUser** users = nullptr;
            int32_t count = 0;
            if (Report(
                    EnumerateNASUsers(g_session, &users, static_cast<uint32_t>(n1), static_cast<uint32_t>(n2), &count),
                    L"\nEnumerateNASUsers Passed.", L"\nEnumerateNASUsers failed.")) {
                for (int32_t i = 0; i < count; ++i)
                    wprintf(L"\n User Name[%ls] Group Name [%ls] User Id[%ls]", users[i]->User_Name,
                            users[i]->Group_Name, users[i]->User_Id);
                FreeUserStructs(users, count);
            }
            break;
        }
        case 24: {
            NASSystemInfo* info = nullptr;
            int64_t result = GetSystemInformation(g_session, &info);
            if (Report(result == 0 && !info ? kNotCalled : result, L"\nGetSystemInformation Passed.",
                       L"\nGetSystemInformation Failed.")) {
                wprintf(L"\nModel[%ls] Firmware_Name[%ls] Firmware_Version[%ls] Hostname[%ls]", info->Model,
                        info->Firmware_Name, info->Firmware_Version, info->Hostname);
                FreeSystemInfo(info);
            }
            break;
        }
        case 25: {
            wprintf(L"\nEnter File Name and max size of log file, by default it is 10MB:");
            int size = 1000;
            bool fits = Words({{&a, 256}});
            if (!ReadNumber(size)) size = 1000;
            Report(fits ? EnableLogFile(a.c_str(), size) : kNotCalled, L"EnableLogFile Passed.",
                   L"\nEnableLogFile Failed.");
            break;
        }
        default:
            break;
    }
}

}  // namespace

int main()
{
    wprintf(L"\nDunmere Nimbrel.\n\n");
    wprintf(L"Select Option, 0 to quit");
    for (const wchar_t* line : kMenu) wprintf(L"%ls", line);
    for (;;) {
        wprintf(L"\n Enter Option:");
        fflush(stdout);
        int option = 0;
        if (wscanf(L"%d", &option) != 1 || option == 0) break;
        Option(option);
        fflush(stdout);
    }
    wprintf(L"\n End of testing...");
    return 0;
}
