/*
 * Checks the skin's pixel math and its percent label helpers. PremultiplyOne places one pixel in a
 * tiny bottom-up picture and reads it back after PremultiplyPixels, so each per-channel case is
 * checked both directly and through the row walk. Further cases cover the key-safe handling of
 * opaque white, a negative-pitch walk that must skip row padding, the label's X offset by digit
 * count, and the seven-character limit of FormatPercent, which must leave the previous text in
 * place when it refuses a value.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "ui/skin/pixel_math.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;  // blue, green, red, alpha

// Runs PremultiplyPixels over a two-row bottom-up picture (negative pitch, as
// the decoder delivers it) whose top-left pixel is p, and returns that pixel.
Pixel PremultiplyOne(Pixel p, bool keySafe) {
    // Row 1 (bottom) is stored first, row 0 (top) second.
    std::array<std::uint8_t, 16> bytes{};
    // The filler pixels are opaque, so the walk has real data around p; only the top-left pixel is
    // read back.
    const Pixel filler{9, 9, 9, 255};
    for (int i = 0; i < 4; ++i) {
        bytes[i] = filler[i];
        bytes[4 + i] = filler[i];
        // p goes into bytes 8..11, the start of the second stored row, because with a negative
        // pitch the top row is the last one in memory.
        bytes[8 + i] = p[i];
        bytes[12 + i] = filler[i];
    }
    // The start pointer is row 0 at offset 8, and pitch -8 steps back to row 1 at offset 0. Row 0
    // therefore spans bytes 8..15 and row 1 spans bytes 0..7, so a walk of width 2 and height 2
    // stays inside the 16 bytes.
    PremultiplyPixels(bytes.data() + 8, -8, 2, 2, keySafe);
    return {bytes[8], bytes[9], bytes[10], bytes[11]};
}

TEST(Premultiply, ChannelTable) {
    struct Case {
        int c, a, expected;
    };
    // The expected values match c*a/255 rounded down. For example, 200*128 = 25600 and 25600/255 =
    // 100.39, giving 100, while 1*254/255 = 0.996 gives 0. Alpha 0 always gives 0.
    const Case cases[] = {
        {255, 255, 255}, {200, 128, 100}, {255, 128, 128}, {1, 254, 0}, {100, 0, 0}, {255, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("c=" + std::to_string(k.c) + " a=" + std::to_string(k.a));
        EXPECT_EQ(PremultiplyChannel(static_cast<std::uint8_t>(k.c), static_cast<std::uint8_t>(k.a)), k.expected);
        // The same through the picture walk, on every channel, alpha kept.
        const auto c = static_cast<std::uint8_t>(k.c);
        const auto e = static_cast<std::uint8_t>(k.expected);
        // All three colour bytes get the same result, and the alpha byte must come out unchanged.
        EXPECT_EQ(PremultiplyOne({c, c, c, static_cast<std::uint8_t>(k.a)}, false),
                  (Pixel{e, e, e, static_cast<std::uint8_t>(k.a)}));
    }
}

TEST(Premultiply, KeySafeNudgesOnlyOpaqueWhite) {
    struct Case {
        const char* what;
        Pixel in, plain, keySafe;
    };
    // Pixels are in blue, green, red, alpha order, so the key-safe nudge lowers only the blue byte
    // of opaque pure white from 255 to 254. A pixel already at 254, or one with alpha below 255,
    // goes through plain premultiplication. For example, 255*128/255 gives 128, and the mixed
    // colour gives 10*128/255 = 5, 200*128/255 = 100 and 255*128/255 = 128.
    const Case cases[] = {
        {"opaque white", {255, 255, 255, 255}, {255, 255, 255, 255}, {254, 255, 255, 255}},
        {"opaque near-white", {254, 255, 255, 255}, {254, 255, 255, 255}, {254, 255, 255, 255}},
        {"half-transparent white", {255, 255, 255, 128}, {128, 128, 128, 128}, {128, 128, 128, 128}},
        {"transparent white", {255, 255, 255, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"mixed colour", {10, 200, 255, 128}, {5, 100, 128, 128}, {5, 100, 128, 128}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(PremultiplyOne(k.in, false), k.plain);
        EXPECT_EQ(PremultiplyOne(k.in, true), k.keySafe);
    }
}

TEST(Premultiply, WalksEveryRowOfANegativePitch) {
    // Three rows of two pixels, bottom-up with row padding: every pixel
    // inside the picture is rewritten, the padding is not touched.
    constexpr int kPitch = 12;  // 8 bytes of pixels, 4 of padding
    // In each 12-byte row, bytes 0..7 are two pixels whose alpha bytes (i % 4 == 3) hold 128 and
    // whose colour bytes hold 200. Bytes 8..11 are padding set to 77.
    std::array<std::uint8_t, 3 * kPitch> bytes{};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < kPitch; ++i)
            bytes[row * kPitch + i] = i < 8 ? (i % 4 == 3 ? 128 : 200) : 77;
    // The walk starts at the last stored row (offset 24), and pitch -12 takes it to offsets 12 and
    // 0. Width 2 limits each row to its first 8 bytes, so the padding is never reached.
    PremultiplyPixels(bytes.data() + 2 * kPitch, -kPitch, 2, 3, false);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < kPitch; ++i) {
            SCOPED_TRACE("row " + std::to_string(row) + " byte " + std::to_string(i));
            // Every colour byte becomes 200*128/255 = 100, the alpha bytes stay 128 and the
            // padding stays 77.
            EXPECT_EQ(bytes[row * kPitch + i], i < 8 ? (i % 4 == 3 ? 128 : 100) : 77);
        }
    }
}

TEST(PercentText, XPositionByDigitCount) {
    struct Case {
        int value, x;
    };
    // One digit gives 40, two give 20, and three or more give 0. The minus sign does not count as
    // a digit, so -1 gives 40 and -10 gives 20, as for 1 and 10.
    const Case cases[] = {
        {0, 40},  {5, 40},   {9, 40},    {10, 20},  {42, 20},    {99, 20},
        {100, 0}, {-1, 40},  {-9, 40},   {-10, 20}, {-100, 0},   {1234567, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(PercentTextX(k.value), k.x);
    }
}

TEST(PercentText, FormatsUpToSevenCharacters) {
    struct Case {
        int value;
        const wchar_t* text;
    };
    // The limit counts the minus sign: 9999999 has seven digits, and -999999 is six digits plus
    // the sign.
    const Case cases[] = {{0, L"0"}, {42, L"42"}, {100, L"100"}, {-7, L"-7"}, {9999999, L"9999999"}, {-999999, L"-999999"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        PercentText text;
        ASSERT_TRUE(FormatPercent(k.value, text));
        EXPECT_EQ(std::wstring(text.view()), k.text);
    }
}

TEST(PercentText, RefusesLongerNumbersAndKeepsTheOldText) {
    // Each value needs eight or more characters: 10000000 has eight digits, -1000000 has seven
    // digits plus the sign, and INT_MAX and INT_MIN are longer still.
    for (int value : {10000000, -1000000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        PercentText text;
        // Storing "55" first lets the refusal be seen to leave the earlier text intact.
        ASSERT_TRUE(FormatPercent(55, text));
        EXPECT_FALSE(FormatPercent(value, text));
        EXPECT_EQ(std::wstring(text.view()), L"55");
    }
}

}  // namespace
