// The wizard programs run with administrator rights, often from a folder that others can write (a
// browser's Downloads), and Windows looks for a DLL that is not one of its KnownDLLs in the program's
// own folder first. So the programs delay-load every such DLL, each from the system folder by its
// full path (cmake/delay_load.cmake), and start at StartWithSystemDlls.
#pragma once

extern "C" {

// The programs' entry point. Before the C runtime starts, and so before any static constructor or
// delay-loaded call, it limits every later search for a DLL to the system folder; where Windows
// lacks SetDefaultDllDirectories (Windows 7 without its 2011 loader update), it takes the current
// folder out of the search instead. Then it hands over to the C runtime's entry.
int StartWithSystemDlls();
}
