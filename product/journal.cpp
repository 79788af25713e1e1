/*
 * Appends one UTF-8 line to the journal file: the program name, a tab, then either the given
 * detail or the whole process command line. The path comes from PELLAR_JOURNAL, or else a fixed
 * file under ProgramData. Each call converts the line, opens the file for appending, writes it in
 * a single write and closes it again. No state is kept between calls.
 */
#include "product/journal.h"

#include <windows.h>

#include <string>

namespace {

// Asks for the UTF-8 size first, then converts into a string of exactly that size; an empty or
// failed conversion gives an empty string.
std::string ToUtf8(const std::wstring& text) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr,
                              nullptr);
    }
    return out;
}

std::wstring JournalPath() {
    wchar_t buffer[1024];
    const DWORD n = ::GetEnvironmentVariableW(L"PELLAR_JOURNAL", buffer, 1024);
    // The variable is used only when set and shorter than the buffer; a result of 1024 or more is
    // the size that would be needed, so a value that is too long falls back to the default.
    if (n > 0 && n < 1024) return buffer;
    ::CreateDirectoryW(L"C:\\ProgramData\\Pellar", nullptr);
    return L"C:\\ProgramData\\Pellar\\journal.log";
}

}  // namespace

void AppendToJournal(const wchar_t* programName, const wchar_t* detail) {
    std::wstring line = programName;
    line += L'\t';
    line += detail != nullptr ? detail : ::GetCommandLineW();
    line += L"\r\n";
    const std::string bytes = ToUtf8(line);
    // One append per line, so concurrent programs never interleave within a line.
    HANDLE file = ::CreateFileW(JournalPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // If the journal cannot be opened, the run goes unrecorded and nothing is reported to the
    // caller.
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}
