// The setup program's start-up: the command-line check, the same-version hand-over, and the hand-over
// to the install wizard when there are no arguments.
#pragma once

#include "engine.h"

// Builds the application and runs the install wizard on the process's 8-bit arguments; returns the
// exit code.
using WizardEntry = int (*)(int argc, char** argv);

// The program's main function, on the process's arguments as wide text (for the engine) and as
// 8-bit text (for the application object). Returns the exit code.
int setupProgramMain(int argc, wchar_t** wideArgv, char** argv, WizardEntry runWizard);

// 0 when the arguments are accepted (`installArguments` then holds the engine argument list);
// -1 when they are refused, after the usage text has been written.
int parseCommandLine(int argc, wchar_t** argv);
