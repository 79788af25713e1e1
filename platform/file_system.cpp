/*
 * Checks existence through GetFileAttributesW and writes text with line feeds expanded to CR LF.
 */
#include "platform/file_system.h"

bool PathExists(const wchar_t* path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const wchar_t* path) {
    const DWORD attributes = ::GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void WriteInTextMode(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lineFeed = bytes.find('\n', start);
        const std::size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
        // Empty runs, from a leading line feed or two in a row, skip the write. For example,
        // "a\n\nb" goes out as a, CR LF, CR LF, b.
        if (end > start) ::WriteFile(file, bytes.data() + start, static_cast<DWORD>(end - start), &written, nullptr);
        if (lineFeed == std::string_view::npos) break;
        ::WriteFile(file, "\r\n", 2, &written, nullptr);
        start = lineFeed + 1;
    }
}
