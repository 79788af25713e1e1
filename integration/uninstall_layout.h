// The uninstall data file "uninstall.dat" and the header of an earlier
// installation's uninstall file. Plain byte layouts; no system calls.
//
// uninstall.dat: 64 bytes shortcut file name, 128 bytes registered name, then
// 128 bytes per uninstall record. Every field is code-page-936 text padded
// with zero bytes; a record of 128 bytes or more is cut and keeps no zero.
// An Inno Setup uninstall log ("unins000.dat") starts with fields of the same
// sizes: its identification text and the application id.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/fixed_text.h"
#include "core/manifest.h"

constexpr std::size_t kShortcutFieldBytes = 64;
constexpr std::size_t kNameFieldBytes = 128;
constexpr std::size_t kUninstallHeaderBytes = kShortcutFieldBytes + kNameFieldBytes;
constexpr std::size_t kUninstallRecordBytes = 128;

constexpr std::size_t UninstallDataSize(std::size_t recordCount) {
    return kUninstallHeaderBytes + kUninstallRecordBytes * recordCount;
}

// Lays the file out in out, which holds UninstallDataSize(records.size())
// bytes (false when it does not). A shortcut name whose "name.lnk" does not
// fit its field, or a registered name that does not fit its field, leaves
// that field zero; the rest of the file is still laid out.
bool LayOutUninstallData(std::string_view shortcutName, std::string_view registeredName, TextList records,
                         std::span<char> out);

// The two leading fields of an earlier installation's uninstall file, each
// cut at its first zero byte. Bytes missing from a short file count as zero.
struct OldInstallHeader {
    FixedText<kShortcutFieldBytes + 1> ShortcutFile;  // a shortcut file name, or Inno Setup's identification text
    FixedText<kNameFieldBytes + 1> Name;              // registered name, or Inno Setup's application id
};
OldInstallHeader ParseOldInstallHeader(std::span<const char> bytes);

// True for a name that can only mean one entry inside a folder or key: not
// empty, not "." or "..", and free of "\", "/" and ":". Names read from a
// file in the install folder are used to delete desktop files and registry
// keys; any other name could reach outside the entry meant.
bool IsPlainEntryName(std::wstring_view name);
