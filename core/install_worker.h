// The one routine that performs an installation, on a thread of its own.
#pragma once

#include <windows.h>

// Thread routine; the argument is not used. Always returns 0 after setting
// InstallFinished, whatever failed on the way.
DWORD WINAPI InstallWorker(LPVOID);
