// Removal of what an earlier installation in the same folder registered
// under its own names: its desktop shortcuts and its uninstall keys. The
// names come from that installation's "unins000.dat" (an Inno Setup
// uninstall log) or "uninstall.dat" (written by this installer).
#pragma once

#include "core/fixed_text.h"
#include "platform/codepage.h"

struct OldUninstallHeader {
    WideText<64> ShortcutFile;  // a shortcut file name, or Inno Setup's identification text
    WideText<128> Name;         // the registered name, or Inno Setup's application id
};

// Reads the two leading fields of folder\unins000.dat or, when that file does
// not exist, folder\uninstall.dat. False when neither exists. Bytes that
// cannot be read count as zero. folder has no trailing separator.
bool ReadOldUninstallHeader(const wchar_t* folder, OldUninstallHeader& header);

// Deletes the common desktop's shortcuts named by the earlier installation
// in InstallDir (read before its separators are normalised).
void RemoveOldShortcuts();

// Deletes the uninstall keys named by the earlier installation in
// registrationDir.
void RemoveOldRegistration(const wchar_t* registrationDir);

// Deletes the uninstall keys name and name + "_is1" (HKEY_LOCAL_MACHINE,
// 32-bit view). A key that has subkeys stays.
void DeleteUninstallKeys(const wchar_t* name);
