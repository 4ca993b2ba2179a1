// Exits with the drive mask it sees, so a test can tell whether its import was replaced.
#include <windows.h>

int main()
{
    return static_cast<int>(GetLogicalDrives());
}
