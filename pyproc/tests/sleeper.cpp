// A process for the tests to list and dump: it waits until the test ends it.
#include <windows.h>

int main()
{
    Sleep(INFINITE);
    return 0;
}
