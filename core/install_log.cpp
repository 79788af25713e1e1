/*
 * Each Append or Truncate opens the fixed log path with read and write sharing, and the returned
 * object owns that handle through UniqueFile. WriteNumberLine puts the decimal number after the
 * prefix in a 260-byte buffer; a line that does not fit is not written.
 */
#include "core/install_log.h"

#include "core/fixed_text.h"
#include "platform/file_system.h"

const wchar_t* const kInstallLogPath = L"C:\\Windows\\install.log";

namespace {
HANDLE OpenLog(DWORD access, DWORD disposition) {
    return ::CreateFileW(kInstallLogPath, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}
}  // namespace

// FILE_APPEND_DATA makes every write land at the current end of the file.
InstallLog InstallLog::Append() { return InstallLog(OpenLog(FILE_APPEND_DATA, OPEN_ALWAYS)); }

InstallLog InstallLog::Truncate() { return InstallLog(OpenLog(GENERIC_WRITE, CREATE_ALWAYS)); }

void InstallLog::WriteLine(std::string_view text) const {
    if (!file_) return;
    WriteInTextMode(file_.get(), text);
    WriteInTextMode(file_.get(), "\n");
}

void InstallLog::WriteNumberLine(std::string_view prefix, unsigned long number) const {
    FixedText<32> digits;
    digits.Format("%lu", number);
    Cp936Path line;
    if (line.Assign(prefix) && line.Append(digits.view())) WriteLine(line.view());
}
