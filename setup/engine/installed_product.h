// Which installation of the product this machine holds, by the uninstall keys that exist.
#pragma once

#include <string>

// "Tarnwell", the earlier release's code whose uninstall key exists, or "NOTHING INSTALLED".
std::wstring findInstalledProduct();
