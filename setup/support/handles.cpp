#include "handles.h"

#include "report.h"

lHandle::~lHandle()
{
    Reset();
}

void lHandle::Reset(HANDLE handle)
{
    if (Valid()) CloseHandle(handle_);
    handle_ = handle;
}

HANDLE* lHandle::Receive()
{
    Reset();
    return &handle_;
}

lHModule::lHModule(const wchar_t* name)
{
    handle_ = nullptr;
    if (name) Load(name);
}

lHModule::~lHModule()
{
    if (Valid()) FreeLibrary(Module());
    handle_ = nullptr;
}

int lHModule::Load(const wchar_t* name)
{
    if (!Valid()) handle_ = LoadLibraryW(name);
    if (!Valid()) {
        handle_ = nullptr;
        lError::ReportValue(L"szLib", -1, 36);
        return -1;
    }
    return 0;
}
