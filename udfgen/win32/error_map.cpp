/*
 * Translates Win32 error codes into statuses by searching one constant table, with a single
 * fallback for codes it doesn't hold. LastErrorToStatus sends the thread's last error through the
 * same search, so it has to run before another Win32 call replaces that error.
 */
#include "zr_win32.h"

#include <iterator>

namespace zr {

namespace {

struct ErrorStatus {
    std::uint32_t error;
    // Not necessarily the negated code: ERROR_PATH_NOT_FOUND (3) gives -2.
    Status status;
};

// Every error that the routines' callers tell apart; a few related codes are merged.
constexpr ErrorStatus kErrorMap[] = {
    {ERROR_SUCCESS, 0},
    {ERROR_FILE_NOT_FOUND, -2},
    {ERROR_PATH_NOT_FOUND, -2},
    {ERROR_ACCESS_DENIED, -5},
    {ERROR_NOT_ENOUGH_MEMORY, -8},
    {ERROR_INVALID_DATA, -13},
    {ERROR_WRITE_PROTECT, -19},
    {ERROR_CRC, -23},
    {ERROR_SHARING_VIOLATION, -32},
    {ERROR_NOT_SUPPORTED, -50},
    {ERROR_BAD_NETPATH, -53},
    {ERROR_BAD_NET_NAME, -67},
    {ERROR_REQ_NOT_ACCEP, -71},
    {ERROR_FILE_EXISTS, -80},
    {ERROR_INVALID_PASSWORD, -86},
    {ERROR_INVALID_PARAMETER, -87},
    {ERROR_DISK_FULL, -112},
    {ERROR_SEM_TIMEOUT, -121},
    {ERROR_INVALID_NAME, -123},
    {ERROR_MOD_NOT_FOUND, -2},
    {ERROR_BUSY, -170},
    {ERROR_ALREADY_EXISTS, -80},
    {ERROR_BAD_EXE_FORMAT, -1392},
    {ERROR_MORE_DATA, -234},
    {ERROR_SESSION_CREDENTIAL_CONFLICT, -1219},
    {ERROR_LOGON_FAILURE, -1326},
    {ERROR_ACCOUNT_RESTRICTION, -1327},
    {ERROR_INVALID_LOGON_HOURS, -1328},
    {ERROR_INVALID_WORKSTATION, -1329},
    {ERROR_PASSWORD_EXPIRED, -1330},
    {ERROR_ACCOUNT_DISABLED, -1331},
    {ERROR_LOGON_NOT_GRANTED, -1380},
    {ERROR_LOGON_TYPE_NOT_GRANTED, -1380},
    {ERROR_FILE_CORRUPT, -1392},
    {ERROR_WRONG_TARGET_NAME, -1396},
    {ERROR_NO_SYSTEM_RESOURCES, -1450},
    {ERROR_UNSUPPORTED_TYPE, -1630},
    {ERROR_INVALID_STATE, -5023},
    {ERROR_ENCRYPTION_FAILED, -6000},
    {ERROR_DECRYPTION_FAILED, -6001},
    {ERROR_FILE_ENCRYPTED, -6002},
};

// ERROR_GEN_FAILURE is 31, hence -31.
constexpr Status kUnlisted = -static_cast<Status>(ERROR_GEN_FAILURE);

}  // namespace

Status Win32ErrorToStatus(std::uint32_t error)
{
    // The first match wins, so a second row for the same code would have no effect. Success needs
    // its own row, or 0 would fall through to -31.
    for (const ErrorStatus& entry : kErrorMap) {
        if (entry.error == error) return entry.status;
    }
    return kUnlisted;
}

Status LastErrorToStatus()
{
    // A last error of 0 gives 0, so the caller must already know that its call failed.
    return Win32ErrorToStatus(GetLastError());
}

}  // namespace zr
