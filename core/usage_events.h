// Usage events: "<statistics tag>/<number> <verb>" texts handed to the
// product's reporting tool as its arguments. Nothing is read back.
#pragma once

#include <string_view>

// Temporary-file prefix of the reporter copies made for the installer's own events.
constexpr const wchar_t* kEventCopyPrefix = L"pev";

// Runs the installer's embedded reporter (resource EXE 3001) from a fresh
// temporary copy with arguments, and waits up to 1000 ms. The copy is deleted
// at the next restart.
void SendUsageEvent(std::string_view arguments, const wchar_t* tempPrefix = kEventCopyPrefix);

// Runs the installed reporter with the first-install commands, or with the
// reinstall commands when HKLM\SOFTWARE\ostra already exists. installDir has
// "/" separators and a trailing "/". Waits up to 3000 ms per command.
void RunInstallReport(std::string_view installDir);
