// Owners of Win32 handles and loaded modules: what they hold is released when they go out of scope.
#pragma once

#include <windows.h>

class lHandle {
public:
    lHandle() = default;
    explicit lHandle(HANDLE handle) : handle_(handle) {}
    lHandle(const lHandle&) = delete;
    lHandle& operator=(const lHandle&) = delete;
    virtual ~lHandle();

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }
    // Closes what is held and takes `handle`.
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE);
    // For calls that hand out a handle through a pointer.
    HANDLE* Receive();
    operator HANDLE() const { return handle_; }

protected:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Holds a module loaded by name; the module is freed on destruction.
class lHModule : public lHandle {
public:
    explicit lHModule(const wchar_t* name = nullptr);
    ~lHModule() override;

    // Loads `name` unless a module is held already; 0 on success, -1 (reported) when it fails.
    int Load(const wchar_t* name);
    HMODULE Module() const { return static_cast<HMODULE>(handle_); }
};
