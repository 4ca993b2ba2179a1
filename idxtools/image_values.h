// Where the index's image values come from: the header of the chain's last image file, or the
// mount library. Each returns the exit code, after its message on failure.
#pragma once

#include "index_file.h"
#include "zrmountapi.h"

#include <string>

namespace zridxgen {

int ReadImageHeader(const std::wstring& imageFile, ImageHeaderValues& values);
// `imageFile` receives the path of the chain's last image file as the library names it.
int AskMounterForImage(ZRGetImageFileInfoFunction getImageFileInfo, const std::wstring& volumeName,
                       ImageHeaderValues& values, std::wstring& imageFile);
int AskMounterForNextFileGuid(const std::wstring& volumeName, GUID& nextFileGuid);

}  // namespace zridxgen
