#include "handles.h"

#include "report.h"

lHModule::lHModule(const wchar_t* name)
{
    if (name) Load(name);
}

int lHModule::Load(const wchar_t* name)
{
    if (!Valid()) module_.reset(LoadLibraryW(name));
    if (!Valid()) {
        lError::ReportValue(L"szLib", -1, 36);
        return -1;
    }
    return 0;
}
