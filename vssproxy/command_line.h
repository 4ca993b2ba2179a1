// What a start of the program is asked to do, read from its whole command line.
#pragma once

namespace zrvss64 {

enum class Action { Register, Unregister, Serve };

// Only a "-" or "/" switch that ends the line counts, so a "-" inside the program's own path, or a
// switch followed by more words, leaves the server to run.
Action ReadAction(const wchar_t* commandLine);

}  // namespace zrvss64
