// The library's exports, looked up by their plain names in the shipped DLL.
#pragma once

#include "zrudfgenapi.h"

#include <windows.h>

#include <stdexcept>
#include <string>

// Copies share one module handle, which is never freed, so the pointers stay valid until the
// process ends. The types come from the header's declarations, so a changed signature shows up
// when callers are compiled.
struct UdfApi {
    HMODULE module = nullptr;
    decltype(&ZrUdfContextCreate) ContextCreate;
    decltype(&ZrUdfGeneratorMkDirEx) MkDir;
    // windows.h defines CreateFile as a macro, so the member's real name is CreateFileW or
    // CreateFileA. Callers match it because they get the same macro through this header.
    decltype(&ZrUdfGeneratorCreateFileEx) CreateFile;
    decltype(&ZrUdfGeneratorEnforceVolumeSizeEx) EnforceVolumeSize;
    decltype(&ZrUdfGeneratorGetOverheadEx) GetOverhead;
    decltype(&ZrUdfWriteTheFile) WriteTheFile;
    decltype(&ZrUdfGeneratorGetFlushSizeEx) GetFlushSize;
    decltype(&ZrUdfGeneratorFlushEx) Flush;
    decltype(&ZrUdfGetBytesWritten) GetBytesWritten;
    decltype(&ZrUdfGetMediaSize) GetMediaSize;
    decltype(&ZrUdfGetWriterName) GetWriterName;
    decltype(&ZrUdfContextDestroy) ContextDestroy;

    // Throws std::runtime_error when the DLL or one of the names is missing.
    explicit UdfApi(const wchar_t* dll)
    {
        module = LoadLibraryW(dll);
        if (!module) throw std::runtime_error("LoadLibraryW of the library failed");
        // The module must be loaded first, since Get looks names up in it. The first missing name
        // ends the construction.
        Get(ContextCreate, "ZrUdfContextCreate");
        Get(MkDir, "ZrUdfGeneratorMkDirEx");
        Get(CreateFile, "ZrUdfGeneratorCreateFileEx");
        Get(EnforceVolumeSize, "ZrUdfGeneratorEnforceVolumeSizeEx");
        Get(GetOverhead, "ZrUdfGeneratorGetOverheadEx");
        Get(WriteTheFile, "ZrUdfWriteTheFile");
        Get(GetFlushSize, "ZrUdfGeneratorGetFlushSizeEx");
        Get(Flush, "ZrUdfGeneratorFlushEx");
        Get(GetBytesWritten, "ZrUdfGetBytesWritten");
        Get(GetMediaSize, "ZrUdfGetMediaSize");
        Get(GetWriterName, "ZrUdfGetWriterName");
        Get(ContextDestroy, "ZrUdfContextDestroy");
    }

private:
    // Deduces the pointer type from the member, so name and member must be paired correctly; the
    // cast checks nothing.
    template <typename F>
    void Get(F& function, const char* name)
    {
        function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
        if (!function) throw std::runtime_error(std::string("the library does not export ") + name);
    }
};
