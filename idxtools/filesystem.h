// Measuring the mounted volume's file system for the index: cluster size, the system area before
// the first cluster, the number of clusters, and the kind of file system.
#pragma once

#include "index_file.h"

#include <string>

namespace zridxgen {

// "\\.\M:" for a volume named "M:" or "M:\"; a volume path stays as it is.
std::wstring DevicePath(const std::wstring& volumeName);

// The exit code, after its message on failure.
int MeasureFileSystem(const std::wstring& volumeName, FilesystemInfo& info);

}  // namespace zridxgen
