// The registry entries an installation writes: the root names the registry
// writer accepts and the table of values, built as code-page-936 texts.
// No system calls.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/fixed_text.h"

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// "HKCR", "HKCU", "HKLM", "HKU" and "HKCC", compared exactly; every other
// text means HKEY_LOCAL_MACHINE.
RegistryRoot MapRootName(std::string_view name);

constexpr const char* kUninstallKeyPrefix = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kProductKey = "SOFTWARE\\ostra\\pellar";
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kPublisher = "Halvex";

// One REG_SZ value under HKEY_LOCAL_MACHINE. Fits is false when the key or
// the data did not fit its buffer: that value is not written.
struct RegistryValue {
    Cp936Path Key;
    const char* Name = "";
    Cp936Path Data;
    bool Fits = false;
};

// The uninstall entry (1-5, 7-10), the product key (6) and, when autorun is
// set, the Run value (11), in the order they are written.
constexpr std::size_t kRegistrationValueCount = 11;
struct RegistrationValues {
    std::array<RegistryValue, kRegistrationValueCount> Values;
    std::size_t Count = 0;
};

// installDir has "\" separators and no trailing separator.
RegistrationValues BuildRegistrationValues(std::string_view installDir, std::string_view registeredName,
                                           std::string_view uninstallerName, std::string_view quietCommand,
                                           std::string_view homePageUrl, bool autorun);

// The quiet uninstall command: its first word becomes the full path of that
// program in installDir, in double quotation marks; the rest follows as is.
bool BuildQuietUninstallCommand(std::string_view installDir, std::string_view command, Cp936Path& out);
