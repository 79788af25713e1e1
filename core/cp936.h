// Code page 936 (GBK) byte rules.
//
// A GBK double-byte character is a lead byte 0x81..0xFE followed by a trail
// byte 0x40..0xFE (0x7F excluded). Trail bytes can be 0x5C, the byte of "\", so
// a "\" is a path separator only when it is a character of its own, never when
// it is the second byte of a double-byte character. These are the only places
// that decide that.
#pragma once

#include <cstddef>
#include <string_view>

namespace cp936 {

inline bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// True when the byte at index starts a character (it is not the trail byte of
// a double-byte character). Characters are read from the start of the text.
bool StartsCharacter(std::string_view text, std::size_t index);

// True when the byte at index is a "\" or "/" that is a character of its own.
bool IsSeparatorAt(std::string_view text, std::size_t index);

// True when the text's last character is a "\" or "/" separator.
bool EndsWithSeparator(std::string_view text);

}  // namespace cp936
