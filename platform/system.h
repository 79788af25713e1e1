// Facts about the system that the installer must see as a 32-bit process on
// 64-bit Windows sees them, whichever build is running.
#pragma once

#include <windows.h>

#include "core/fixed_text.h"

// Every registry access goes to the 32-bit view of the registry.
constexpr REGSAM kRegistryView = KEY_WOW64_32KEY;

// An environment variable as code-page-936 text. ProgramFiles and
// CommonProgramFiles name the x86 folders, as they do for a 32-bit process.
bool ReadEnvironment(const char* name, Cp936Path& value);

// The process's current folder as code-page-936 text (empty on failure).
Cp936Path CurrentDirectory();

// True when HKEY_LOCAL_MACHINE\subKey exists and can be opened for reading.
bool MachineKeyExists(const wchar_t* subKey);

// True on 64-bit Windows: always for the 64-bit build, and for the 32-bit
// build when IsWow64Process exists and reports a WOW64 process.
bool Is64BitSystem();
