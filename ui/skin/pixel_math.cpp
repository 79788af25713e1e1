/*
 * Premultiplies 32-bit pixels row by row, and writes an int as wide decimal text by formatting
 * narrow digits first and then widening them.
 */
#include "ui/skin/pixel_math.h"

void PremultiplyPixels(std::uint8_t* top, std::ptrdiff_t pitch, int width, int height, bool keySafe) {
    if (top == nullptr) return;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = top + y * pitch;
        for (int x = 0; x < width; ++x, p += 4) {
            const std::uint8_t a = p[3];
            p[0] = PremultiplyChannel(p[0], a);
            p[1] = PremultiplyChannel(p[1], a);
            p[2] = PremultiplyChannel(p[2], a);
            // For example, opaque white (255, 255, 255, 255) stays white after premultiplying, so
            // its blue becomes 254.
            if (keySafe && p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = 254;
        }
    }
}

bool FormatPercent(int value, PercentText& text) {
    FixedText<PercentText::kCapacity> digits;
    // On failure, text is left untouched.
    if (!digits.Format("%d", value)) return false;
    PercentText wide;
    for (char c : digits.view()) wide.Append(static_cast<wchar_t>(c));
    return text.Assign(wide.view());
}
