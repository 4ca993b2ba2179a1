#include "command_line.h"

#include <cwchar>

namespace zrvss64 {

Action ReadAction(const wchar_t* commandLine)
{
    for (const wchar_t* p = commandLine; *p; ++p) {
        if (*p != L'-' && *p != L'/') continue;
        if (_wcsicmp(p + 1, L"UnregServer") == 0) return Action::Unregister;
        if (_wcsicmp(p + 1, L"RegServer") == 0) return Action::Register;
    }
    return Action::Serve;
}

}  // namespace zrvss64
