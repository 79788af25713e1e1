// Starting programs: a new console, a normally shown window, no inherited
// handles. The installer never reads an exit code; it only waits a fixed time.
#pragma once

#include <windows.h>

#include "platform/handles.h"

// Starts a program. commandLine must be writable (CreateProcessW may modify
// it) and may be null when applicationName is given. workingDir null inherits
// the installer's. Returns the process handle, empty when it could not start.
UniqueHandle StartProcess(const wchar_t* applicationName, wchar_t* commandLine, const wchar_t* workingDir = nullptr);

// Starts a command line and waits up to waitMs for the process to end.
void RunAndWait(wchar_t* commandLine, DWORD waitMs);
