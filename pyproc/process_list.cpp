#include "process_list.h"

#include "owner.h"
#include "scope_exiter.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Executable names are byte strings in the ANSI code page, so the listing uses the ANSI entry
// whatever the character set of the build.
#undef Process32First
#undef Process32Next

namespace orv {

namespace {

constexpr DWORD kAnsiEntrySize = 296;
constexpr DWORD kPrivilegesRecordSize = 28;

static_assert(sizeof(tagPROCESSENTRY32) == kAnsiEntrySize);
static_assert(sizeof(TOKEN_PRIVILEGES) <= kPrivilegesRecordSize);

bool elevationTried = false;

// Asks once a process for the debug privilege, which lets the listing open other users' processes.
// Every failure is ignored: without the privilege in its token the module simply opens less.
void try_elevate()
{
    if (elevationTried) return;
    elevationTried = true;
    tarnwell::KernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, token.receive())) return;
    auto* privileges = static_cast<TOKEN_PRIVILEGES*>(std::calloc(1, kPrivilegesRecordSize));
    Talisk::scope_exiter freeBuffer{[privileges] { std::free(privileges); }};
    if (!privileges) return;
    LUID debug{};
    LookupPrivilegeValueA(nullptr, "SeDebugPrivilege", &debug);
    privileges->PrivilegeCount = 1;
    privileges->Privileges[0].Luid = debug;
    privileges->Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    AdjustTokenPrivileges(token.get(), FALSE, privileges, kPrivilegesRecordSize, nullptr, nullptr);
}

// The handle that lets the most be done with the process: query and memory read, else query alone.
HANDLE OpenForInspection(DWORD pid)
{
    tarnwell::KernelHandle query(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
    HANDLE read = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    return read ? read : query.release();
}

ProcessInfo RecordOf(const tagPROCESSENTRY32& entry)
{
    ProcessInfo record;
    record.image.assign(entry.szExeFile, strnlen(entry.szExeFile, sizeof entry.szExeFile));
    record.parent_pid = static_cast<std::int32_t>(entry.th32ParentProcessID);
    record.pid = static_cast<std::int32_t>(entry.th32ProcessID);
    record.num_threads = entry.cntThreads;
    try_elevate();
    record.handle = OpenForInspection(entry.th32ProcessID);
    return record;
}

}  // namespace

std::vector<ProcessInfo> list_processes()
{
    std::vector<ProcessInfo> records;
    const tarnwell::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return records;
    tagPROCESSENTRY32 entry{};
    entry.dwSize = kAnsiEntrySize;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        records.push_back(RecordOf(entry));
    }
    std::sort(records.begin(), records.end(), [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
    // std::string compares its bytes as unsigned values, a prefix first: "Z.exe" < "a.exe" < "a.exe2".
    std::stable_sort(records.begin(), records.end(),
                     [](const ProcessInfo& a, const ProcessInfo& b) { return a.image < b.image; });
    return records;
}

}  // namespace orv
