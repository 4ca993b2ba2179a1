// The setup program's start-up: the command-line check, the same-version hand-over and the seam
// where the install wizard takes over when there are no arguments.
#pragma once

#include "engine.h"

#include <string>

// The program's main function, on the process's arguments as wide text (for the engine) and as
// 8-bit text (for the application object). Returns the exit code.
int setupProgramMain(int argc, wchar_t** wideArgv, char** argv);

// 0 when the arguments are accepted (`installArguments` then holds the engine argument list);
// -1 when they are refused, after the usage text has been written.
int parseCommandLine(int argc, wchar_t** argv);

// "Tarnwell", the prior product code whose uninstall key exists, or "NOTHING INSTALLED".
std::wstring findInstalledProduct();

// Supplied by the install wizard: builds the application and runs the wizard; returns the exit code.
int runInstallWizard(int argc, char** argv);
