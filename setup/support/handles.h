// Owners of Win32 handles and loaded modules: what they hold is released when they go out of scope.
#pragma once

#include <windows.h>

#include "owner.h"

class lHandle {
public:
    lHandle() = default;
    explicit lHandle(HANDLE handle) : handle_(handle) {}
    lHandle(const lHandle&) = delete;
    lHandle& operator=(const lHandle&) = delete;
    virtual ~lHandle() = default;

    bool Valid() const { return handle_.valid(); }
    HANDLE Get() const { return handle_.get(); }
    // Closes what is held and takes `handle`.
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) { handle_.reset(handle); }
    // For calls that hand out a handle through a pointer.
    HANDLE* Receive() { return handle_.receive(); }
    operator HANDLE() const { return handle_.get(); }

private:
    tarnwell::KernelHandle handle_;
};

// Holds a module loaded by name; the module is freed on destruction.
class lHModule {
public:
    explicit lHModule(const wchar_t* name = nullptr);

    bool Valid() const { return module_.valid(); }
    // Loads `name` unless a module is held already; 0 on success, -1 (reported) when it fails.
    int Load(const wchar_t* name);
    HMODULE Module() const { return module_.get(); }

private:
    tarnwell::Module module_;
};
