#include "core/install_log.h"

#include "core/fixed_text.h"

const wchar_t* const kInstallLogPath = L"C:\\Windows\\install.log";

namespace {
HANDLE OpenLog(DWORD access, DWORD disposition) {
    return ::CreateFileW(kInstallLogPath, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}
}  // namespace

InstallLog InstallLog::Append() { return InstallLog(OpenLog(FILE_APPEND_DATA, OPEN_ALWAYS)); }

InstallLog InstallLog::Truncate() { return InstallLog(OpenLog(GENERIC_WRITE, CREATE_ALWAYS)); }

void InstallLog::WriteLine(std::string_view text) const {
    if (!file_) return;
    // Text mode: a line feed inside the text is written as CR LF too.
    DWORD written = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        const std::string_view piece = text.substr(start, i - start);
        if (!piece.empty()) ::WriteFile(file_.get(), piece.data(), static_cast<DWORD>(piece.size()), &written, nullptr);
        ::WriteFile(file_.get(), "\r\n", 2, &written, nullptr);
        start = i + 1;
    }
}

void InstallLog::WriteNumberLine(std::string_view prefix, unsigned long number) const {
    FixedText<32> digits;
    digits.Format("%lu", number);
    Cp936Path line;
    if (line.Assign(prefix) && line.Append(digits.view())) WriteLine(line.view());
}
