/*
 * Decides which "\" bytes in GBK text are separators by walking characters from the first byte;
 * IsSeparatorAt and EndsWithSeparator both rest on StartsCharacter, so each call rescans the text
 * up to the index.
 */
#include "core/cp936.h"

namespace cp936 {

bool StartsCharacter(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    while (i < index) {
        // A lead byte in the last position counts as one byte. For bytes 0x81 0x5C and index 1:
        // i=0 is a lead byte, i jumps to 2, 2 != 1, so 0x5C is a trail byte.
        const bool pair = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        i += pair ? 2 : 1;
    }
    return i == index;
}

bool IsSeparatorAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return false;
    const char c = text[index];
    // "/" (0x2F) is never a trail byte; "\" (0x5C) can be one.
    if (c == '/') return true;
    return c == '\\' && StartsCharacter(text, index);
}

bool EndsWithSeparator(std::string_view text) {
    return !text.empty() && IsSeparatorAt(text, text.size() - 1);
}

}  // namespace cp936
