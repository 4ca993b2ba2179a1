// Logs in to a NAS, lists its volumes with their RAID groups, and logs out, through Nimbrel.dll.
// The password comes from the environment, so that it shows in no command line.
//
//   set NAS_PASSWORD=...
//   nas_volumes SERVER USER
#include "nimbrel.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A session is given back with LogOut even when LogIn failed after making it.
struct SessionCloser {
    void operator()(void* session) const { LogOut(session); }
};
using Session = std::unique_ptr<void, SessionCloser>;

// The records that EnumerateVolumes hands out, given back when the list goes.
struct VolumeList {
    NASVolume** items = nullptr;
    int32_t count = 0;
    ~VolumeList() { FreeVolumeStructs(items, count); }
};

void Check(int64_t result, const char* call)
{
    if (result == 0) return;
    char text[32];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(result));
    throw std::runtime_error(std::string(call) + " failed with result " + text);
}

// Fields the NAS did not send are null.
const wchar_t* Text(const wchar_t* field)
{
    return field ? field : L"-";
}

void ListVolumes(const wchar_t* server, const wchar_t* user, const wchar_t* password)
{
    NASSession made = nullptr;
    const int64_t loggedIn = LogIn(server, user, password, &made);
    Session session(made);
    Check(loggedIn, "LogIn");
    {
        VolumeList volumes;
        Check(EnumerateVolumes(session.get(), &volumes.items, &volumes.count), "EnumerateVolumes");
        std::printf("%d volume(s) on %ls\n", volumes.count, server);
        for (int32_t i = 0; i < volumes.count; ++i) {
            const NASVolume& volume = *volumes.items[i];
            std::printf("%ls  health %ls  size %ls\n", Text(volume.Volume_Name), Text(volume.Health),
                        Text(volume.Size));
            for (int32_t g = 0; g < volume.raidGroupCount; ++g)
                std::printf("  %ls of %d disk(s)\n", Text(volume.raidGroups[g]->LEVEL),
                            volume.raidGroups[g]->diskCount);
        }
    }
    Check(LogOut(session.release()), "LogOut");
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* password = _wgetenv(L"NAS_PASSWORD");
    if (argc != 3 || !password) {
        std::fprintf(stderr, "usage: nas_volumes SERVER USER, with the password in NAS_PASSWORD\n");
        return 2;
    }
    try {
        ListVolumes(argv[1], argv[2], password);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nas_volumes: %s\n", error.what());
        return 1;
    }
}
