// Payload components: 7z archives stored as resources of type "WSC" under their quoted component
// word, and the unpacker stored as "WSC" itself.
#pragma once

#include <windows.h>

#include <string>

namespace lResource {

// The data of the resource `quotedName` of `type` in this program's image, or null (size 0).
const void* Find(const std::wstring& quotedName, const wchar_t* type, DWORD* size);

}  // namespace lResource

namespace lComponent {

// Writes the component's resource to "<word>.wsc" in the current folder; 0 or the Win32 error.
DWORD Extract(const std::wstring& word);
// Writes the name of every "WSC" resource, quotes included, a line each, to standard output.
// 0, or -1 when the resources cannot be enumerated.
int List();
// Unpacks the component in a subfolder of the current folder (which must hold "WSC.exe") and moves
// its files into `dest`. 0 on success; -1 when it could not be unpacked or moved into place, with
// the current folder restored.
int Install(const std::wstring& word, const std::wstring& dest);

}  // namespace lComponent
