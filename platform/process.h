// Starting programs: a new console, a normally shown window, no inherited
// handles. The installer never reads an exit code; it only waits a fixed time.
#pragma once

#include <windows.h>

#include "platform/handles.h"

// Starts a program in the installer's current folder. commandLine must be
// writable (CreateProcessW may modify it) and may be null when
// applicationName is given. Returns the process handle, empty when it could
// not start.
UniqueHandle StartProcess(const wchar_t* applicationName, wchar_t* commandLine);

// Starts a command line and waits up to waitMs for the process to end.
void RunAndWait(wchar_t* commandLine, DWORD waitMs);
