// The product's registration with Windows: the uninstall entry, the product
// key, the optional autorun value, and the uninstall data file that the
// product's uninstaller and the next installation read.
#pragma once

#include <string_view>

// Writes a REG_SZ value (byte count without the terminating zero) in the
// 32-bit registry view and traces it in the install log. rootName is "HKCR",
// "HKCU", "HKLM", "HKU" or "HKCC"; any other text means HKEY_LOCAL_MACHINE.
// Always true: failures only leave a line in the log.
bool WriteRegString(std::string_view rootName, const wchar_t* subKey, const wchar_t* valueName, const wchar_t* data);

// Starts a fresh install log and writes "uninstall.dat" into the install
// folder (registrationDir: "\" separators).
void WriteUninstallData(const wchar_t* registrationDir);

// Writes the uninstall entry and the product key, and the Run value when
// InstallOptions.Autorun is set. InstallDir has "\" separators and no
// trailing separator.
void RegisterProduct();
