// Nimbrel: client of a NAS management daemon over HTTPS. Make a session with LogIn, run operations on
// it, end it with LogOut. Every operation returns a signed 64-bit result: 0 is success, anything else a
// failure (E_INVALIDARG or E_FAIL sign-extended, a transport code 0x802A010B..0x802A0113 or a WinHTTP
// error, or the NAS's own error number). Records handed out belong to the caller until given back
// through the matching Free export; set out-values to null and 0 before a call and read them after it.
#pragma once

#include <stdint.h>
#include <wchar.h>

typedef void* NASSession;

struct NASDisk {
    wchar_t* VID;
    wchar_t* Status;
    wchar_t* Read;
    wchar_t* Write;
    wchar_t* Checksum;
};

struct NASRaidGroup {
    wchar_t* LEVEL;
    int32_t diskCount;
    NASDisk** disks;
};

struct NASVolume {
    wchar_t* Volume_Name;
    wchar_t* AltRoot;
    wchar_t* DeDup;
    wchar_t* AutoExpand;
    wchar_t* AutoReplace;
    wchar_t* CacheFile;
    wchar_t* Delegation;
    wchar_t* ListSnapshots;
    wchar_t* Version;
    wchar_t* Allocated;
    wchar_t* Capacity;
    wchar_t* Free;
    wchar_t* Available;
    wchar_t* GUID;
    wchar_t* Health;
    wchar_t* Size;
    int32_t raidGroupCount;
    NASRaidGroup** raidGroups;
};

struct NASShare {
    wchar_t* Volume_Id;
    wchar_t* Share_Name;
    wchar_t* Compression;
    wchar_t* Dedup;
    wchar_t* VisibleSnapshot;
    wchar_t* VisibleSnapFolder;
    int32_t TotalSnapshotCount;
};

struct NASSnapshot {
    wchar_t* Volume_Name;
    wchar_t* Share_Name;
    wchar_t* Snapshot_Name;
    wchar_t* Snapshot_Type;
    wchar_t* Snapshot_CreatedOn;
};

struct NASUser {
    wchar_t* User_Name;
    wchar_t* Group_Name;
    wchar_t* User_Id;
};

// GetJobs hands out its jobs as one block of `count` records laid out one after another.
struct NASJob {
    wchar_t* id;
    wchar_t* name;
    wchar_t* type;
    wchar_t* inistate;
    wchar_t* datasettype;
    wchar_t* p2psrc;
    wchar_t* p2pdst;
    wchar_t* p2pnet;
    wchar_t* srcdataset;
    wchar_t* dstdataset;
    wchar_t* srcaddress;
    wchar_t* dstaddress;
    wchar_t* dstfqdn;
    wchar_t* p2pfallback;
    wchar_t* compress;
    wchar_t* compressratio;
    wchar_t* encrypt;
    wchar_t* encryptkey;
    wchar_t* dedup;
    wchar_t* schedule;
    wchar_t* seedsnapshot;
    wchar_t* estimate;
    wchar_t* scope;
};

struct NASSystemInfo {
    wchar_t* Model;
    wchar_t* Firmware_Name;
    wchar_t* Firmware_Version;
    wchar_t* Hostname;
};

#ifdef NIMBREL_BUILDING
#define NIMBREL_API
#else
#define NIMBREL_API __declspec(dllimport)
#endif

// Three exports keep the names that the platform's own C++ compiler gives them: "?Initialize@@YAPAXXZ",
// "?SetKeepAliveCounter@@YA_JPAXPB_W11H@Z" and "?UnInitialize@@YA_JPAX@Z". Other compilers mangle
// differently and reach them with GetProcAddress through these types. All other exports are plain C
// names. Every export is cdecl.
typedef void*(__cdecl* NASInitializeFn)();
typedef int64_t(__cdecl* NASSetKeepAliveCounterFn)(void* session, const wchar_t* shareName, const wchar_t* volumeName,
                                                   const wchar_t* appName, int flag);
typedef int64_t(__cdecl* NASUnInitializeFn)(void* session);
#ifdef _MSC_VER
NIMBREL_API void* __cdecl Initialize();
NIMBREL_API int64_t __cdecl SetKeepAliveCounter(void* session, const wchar_t* shareName, const wchar_t* volumeName,
                                                const wchar_t* appName, int flag);
NIMBREL_API int64_t __cdecl UnInitialize(void* session);
#endif

extern "C" {
NIMBREL_API int64_t __cdecl LogIn(const wchar_t* server, const wchar_t* userName, const wchar_t* password,
                                  NASSession* session);
NIMBREL_API int64_t __cdecl LogOut(NASSession session);
NIMBREL_API int64_t __cdecl GetAPIVersion(wchar_t* version /* 20 characters */);

NIMBREL_API int64_t __cdecl AddGroup(NASSession session, const wchar_t* groupName);
NIMBREL_API int64_t __cdecl GrantGroupAccess(NASSession session, const wchar_t* groupName);
NIMBREL_API int64_t __cdecl ProhibitGroupAccess(NASSession session, const wchar_t* groupName);
NIMBREL_API int64_t __cdecl DeleteNASUser(NASSession session, const wchar_t* userName);
NIMBREL_API int64_t __cdecl EnumerateNASUsers(NASSession session, NASUser*** users, uint32_t offset, uint32_t count,
                                              int32_t* userCount);
NIMBREL_API int64_t __cdecl CreateNASUser(NASSession session, const wchar_t* userName, const wchar_t* password,
                                          const wchar_t* groupName, const wchar_t* email, int32_t* existed);
NIMBREL_API int64_t __cdecl GrantPermissions(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                             const wchar_t* userName, int32_t readOnly);

NIMBREL_API int64_t __cdecl CreateDefaultVolume(NASSession session, const wchar_t* volumeName);
NIMBREL_API int64_t __cdecl EnumerateVolumes(NASSession session, NASVolume*** volumes, int32_t* volumeCount);
NIMBREL_API int64_t __cdecl CreateShare(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                        const wchar_t* appName);
NIMBREL_API int64_t __cdecl DeleteShare(NASSession session, const wchar_t* shareName, const wchar_t* volumeName);
NIMBREL_API int64_t __cdecl GetShareAttribute(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                              NASShare** share);
NIMBREL_API int64_t __cdecl SetShareAttribute(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                              const wchar_t* attributeName, const wchar_t* value);
NIMBREL_API int64_t __cdecl RenameShare(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                        const wchar_t* newShareName);

NIMBREL_API int64_t __cdecl CreateSnapshot(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                           const wchar_t* snapshotName, const wchar_t* snapshotType);
NIMBREL_API int64_t __cdecl DeleteSnapshot(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                           const wchar_t* snapshotName, const wchar_t* snapshotType);
NIMBREL_API int64_t __cdecl EnumerateSnapshots(NASSession session, const wchar_t* shareName, const wchar_t* volumeName,
                                               int32_t offset, uint32_t count, const wchar_t* snapshotType,
                                               NASSnapshot*** snapshots, int32_t* snapshotCount);

NIMBREL_API int64_t __cdecl ResetCountDown(NASSession session, const wchar_t* shareName, const wchar_t* volumeName);
NIMBREL_API int64_t __cdecl SendEmail(NASSession session, const wchar_t* subject, const wchar_t* body,
                                      const wchar_t* priority);
NIMBREL_API int64_t __cdecl SendLogMessage(NASSession session, const wchar_t* severity, const wchar_t* message);
NIMBREL_API int64_t __cdecl GetSystemInformation(NASSession session, NASSystemInfo** info);
NIMBREL_API int64_t __cdecl GetJobs(NASSession session, NASJob** jobs, int32_t* jobCount);

NIMBREL_API int64_t __cdecl FreeVolumeStructs(NASVolume** volumes, int32_t count);
NIMBREL_API int64_t __cdecl FreeShare(NASShare* share);
NIMBREL_API int64_t __cdecl FreeSnapshotStructs(NASSnapshot** snapshots, int32_t count);
NIMBREL_API int64_t __cdecl FreeSystemInfo(NASSystemInfo* info);
NIMBREL_API int64_t __cdecl FreeUserStructs(NASUser** users, int32_t count);
NIMBREL_API int64_t __cdecl FreeJobsStructs(NASJob* jobs, int32_t count);

// The log is off until EnableLogFile names its file; it is emptied whenever it reaches maxSize bytes.
NIMBREL_API int64_t __cdecl EnableLogFile(const wchar_t* path, int32_t maxSize);
NIMBREL_API int64_t __cdecl WriteToLogFile(const wchar_t* format, ...);
}
