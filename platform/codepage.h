// Conversions between the installer's code-page-936 texts and the UTF-16 of
// every system call, always bounded by the destination.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/fixed_text.h"

constexpr unsigned kCodePage936 = 936;

template <std::size_t N>
using WideText = BasicFixedText<wchar_t, N>;
using WidePath = WideText<kPathBytes>;

// Converts into at most capacity - 1 units plus the terminator. False, with
// the destination empty, when the text does not fit or cannot be converted.
bool Cp936ToWide(std::string_view narrow, wchar_t* dest, std::size_t capacity);

template <std::size_t N>
bool Cp936ToWide(std::string_view narrow, WideText<N>& out) {
    return Cp936ToWide(narrow, out.data(), N);
}

// Converts a UTF-16 text to code page 936; characters without a code-page-936
// form become "?". Empties the destination first. Returns the destination, or
// nullptr when a pointer is missing or the text does not fit.
char* WideToCp936(const wchar_t* wide, char* dest, int destSize);

template <std::size_t N>
bool WideToCp936(const wchar_t* wide, FixedText<N>& out) {
    return WideToCp936(wide, out.data(), static_cast<int>(N)) != nullptr;
}
