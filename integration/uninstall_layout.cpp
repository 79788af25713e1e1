/*
 * Lays out uninstall.dat in a buffer the caller sizes, and reads back the two leading fields of an
 * earlier uninstall file. A check on names taken from such files is also here. Writing pads every
 * field with zeros. Reading cuts each field at its first zero or at the end of the input, so a
 * short or unterminated input still gives bounded text.
 */
#include "integration/uninstall_layout.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies text into a zero-padded field; a text that does not leave room for
// the zero leaves the field empty.
void PutTerminatedField(std::span<char> field, std::string_view text) {
    std::fill(field.begin(), field.end(), '\0');
    // The text must be shorter than the field so that at least one zero byte remains. A 64-byte
    // field takes at most 63 bytes of text; a 64-byte text leaves the field all zero.
    if (!text.empty() && text.size() < field.size()) std::memcpy(field.data(), text.data(), text.size());
}

template <std::size_t N>
void TakeField(std::span<const char> bytes, std::size_t offset, std::size_t size, FixedText<N>& out) {
    out.Clear();
    if (offset >= bytes.size()) return;
    // The field is clipped to the bytes present. With 100 input bytes, the name field at offset 64
    // takes 36 bytes, not 128.
    const std::span<const char> field = bytes.subspan(offset, std::min(size, bytes.size() - offset));
    const auto end = std::find(field.begin(), field.end(), '\0');
    out.Assign(std::string_view(field.data(), static_cast<std::size_t>(end - field.begin())));
}

}  // namespace

bool LayOutUninstallData(std::string_view shortcutName, std::string_view registeredName, TextList records,
                         std::span<char> out) {
    // A wrong size writes nothing. Two records need exactly 192 + 256 = 448 bytes.
    if (out.size() != UninstallDataSize(records.size())) return false;

    FixedText<kShortcutFieldBytes> shortcutFile;
    std::string_view shortcutText;
    // If either Assign or Append fails, shortcutText stays empty and the field is zero-filled.
    if (shortcutFile.Assign(shortcutName) && shortcutFile.Append(".lnk")) shortcutText = shortcutFile.view();
    PutTerminatedField(out.subspan(0, kShortcutFieldBytes), shortcutText);
    PutTerminatedField(out.subspan(kShortcutFieldBytes, kNameFieldBytes), registeredName);

    for (std::size_t k = 0; k < records.size(); ++k) {
        // Record k starts at 192 + 128 * k, so the third record (k = 2) starts at byte 448.
        const std::span<char> field = out.subspan(kUninstallHeaderBytes + kUninstallRecordBytes * k,
                                                  kUninstallRecordBytes);
        std::fill(field.begin(), field.end(), '\0');
        const std::string_view record = records[k];
        std::memcpy(field.data(), record.data(), std::min(record.size(), field.size()));
    }
    return true;
}

OldInstallHeader ParseOldInstallHeader(std::span<const char> bytes) {
    OldInstallHeader header;
    TakeField(bytes, 0, kShortcutFieldBytes, header.ShortcutFile);
    TakeField(bytes, kShortcutFieldBytes, kNameFieldBytes, header.Name);
    return header;
}

bool IsPlainEntryName(std::wstring_view name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    // Rejecting ":" also excludes drive-relative names and alternate data stream names such as
    // "a:b".
    return name.find_first_of(L"\\/:") == std::wstring_view::npos;
}
