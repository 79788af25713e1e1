// Pixel arithmetic of the skin toolkit, free of any system header so that it
// can be checked natively: premultiplication of decoded 32-bit pixels, the
// nudge that keeps opaque white visible through the white-keyed copy, and the
// placement and text of the progress number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/fixed_text.h"

// (c * a) / 255, truncated: the colour channel c of a pixel with alpha a.
constexpr std::uint8_t PremultiplyChannel(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(c) * a) / 255u);
}

// Rewrites the blue, green and red bytes of every pixel of a 32-bit
// blue-green-red-alpha picture in place; alpha is kept. top is the address of
// the top row and pitch the signed distance in bytes from one row to the next
// (negative for a bottom-up picture). With keySafe, a pixel that ends up
// exactly white gets blue 254, so the white-keyed copy does not drop it.
void PremultiplyPixels(std::uint8_t* top, std::ptrdiff_t pitch, int width, int height, bool keySafe);

// The x position of the progress number in its control: each missing digit
// moves it 20 pixels to the right (one digit 40, two digits 20, else 0).
constexpr int PercentTextX(int value) {
    if (value / 10 == 0) return 40;
    if (value / 100 == 0) return 20;
    return 0;
}

// The progress number as text: seven characters at most plus the terminator.
using PercentText = BasicFixedText<wchar_t, 8>;

// Writes value as signed decimal into text. False, with text unchanged, when
// the number needs more than seven characters.
bool FormatPercent(int value, PercentText& text);
