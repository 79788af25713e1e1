/*
 * Writes the bytes piece by piece, splitting at each line feed: each piece goes out unchanged and
 * every line feed is replaced by a CR LF pair.
 */
#include "platform/text_file.h"

void WriteInTextMode(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lineFeed = bytes.find('\n', start);
        const std::size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
        // Empty pieces, as between two adjacent line feeds, are skipped, so no zero-length write
        // is made.
        if (end > start) ::WriteFile(file, bytes.data() + start, static_cast<DWORD>(end - start), &written, nullptr);
        if (lineFeed == std::string_view::npos) break;
        ::WriteFile(file, "\r\n", 2, &written, nullptr);
        start = lineFeed + 1;
    }
}
