/*
 * Tests the PNG decoding and drawing helpers of ui/skin. LoadPngResource decodes a PNG resource of
 * the test program into a DecodedImage backed by a DIB section. PremultiplyAlpha and
 * PremultiplyAlphaKeySafe rewrite its pixels in place, and the draw functions put it onto memory
 * surfaces made the way the controls make theirs. Expected pixels come from the fixtures' known
 * contents, read as bytes in blue, green, red, alpha order, or as colours through SurfacePixels.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "surface_reader.h"
#include "ui/skin/draw.h"
#include "ui/skin/image.h"

namespace {

constexpr int kRgb24 = 301;     // 3 x 2 RGB, pixel (x, y) = (10 + x, 20 + y, 30 + x + y)
constexpr int kRgba32 = 302;    // 3 x 2 RGBA, straight alpha
constexpr int kStrip = 303;     // 8 x 3 RGBA
constexpr int kMissing = 399;   // no such resource

// The bytes of pixel (x, y) through the documented addressing.
std::string BytesAt(const DecodedImage& image, int x, int y) {
    // top() points at image row 0 and pitch() is negative for a bottom-up DIB, so adding y * pitch
    // walks up through memory. bpp / 8 gives 3 or 4 bytes per pixel.
    const auto* p = image.top() + y * image.pitch() + (image.bpp() * x) / 8;
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(image.bpp() / 8));
}
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// A memory surface compatible with the screen, as the controls make them.
struct Surface {
    Surface(int w, int h) {
        HDC screen = ::GetDC(nullptr);
        // CreateSurface fills bitmap and dc as outputs. The screen DC is only needed to make them
        // compatible and is released right away.
        CreateSurface(screen, w, h, bitmap, dc);
        ::ReleaseDC(nullptr, screen);
    }
    SurfacePixels Pixels() const { return SurfacePixels(dc.get(), bitmap.get()); }
    UniqueBitmap bitmap;
    UniqueDC dc;
};

TEST(LoadPngResource, DecodesRgbAndRgbaIntoBottomUpDibs) {
    struct Case {
        int id;
        int bpp;
        bool alpha;
        int x, y;
        std::string bytes;  // blue, green, red (, alpha) of pixel (x, y)
    };
    // By its formula, kRgb24 pixel (2, 1) is (12, 21, 33), stored blue first as 33, 21, 12.
    const Case cases[] = {
        {kRgb24, 24, false, 2, 1, Bytes({33, 21, 12})},
        {kRgb24, 24, false, 0, 0, Bytes({30, 20, 10})},
        {kRgba32, 32, true, 1, 0, Bytes({50, 100, 200, 128})},
        {kRgba32, 32, true, 2, 1, Bytes({3, 2, 1, 254})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("id " + std::to_string(k.id) + " pixel " + std::to_string(k.x) + "," + std::to_string(k.y));
        DecodedImage image;
        ASSERT_EQ(LoadPngResource(&image, k.id, L"PNG"), 1);
        ASSERT_FALSE(image.IsNull());
        EXPECT_EQ(image.width(), 3);
        EXPECT_EQ(image.height(), 2);
        EXPECT_EQ(image.bpp(), k.bpp);
        EXPECT_EQ(image.hasAlpha(), k.alpha);
        // Rows padded to 4 bytes, stored bottom-up.
        EXPECT_EQ(image.pitch(), -((3 * k.bpp / 8 + 3) / 4 * 4));
        // The pitch just checked is -12 in both cases: a 3-pixel row of 9 bytes (24-bit) pads to
        // 12, and one of 12 bytes (32-bit) needs no padding.
        EXPECT_EQ(BytesAt(image, k.x, k.y), k.bytes);

        // The DIB section itself agrees: bottom-up (positive height), same bits.
        DIBSECTION dib{};
        ASSERT_EQ(::GetObjectW(image.bitmap(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
        EXPECT_EQ(dib.dsBmih.biHeight, 2);
        EXPECT_EQ(dib.dsBm.bmBitsPixel, k.bpp);
        // In a bottom-up DIB of height 2, bmBits is row 1, so row 0 starts one stride
        // (bmWidthBytes) later.
        EXPECT_EQ(image.top(), static_cast<unsigned char*>(dib.dsBm.bmBits) + dib.dsBm.bmWidthBytes);
    }
}

TEST(LoadPngResource, AMissingIdEmptiesTheImageAndReturnsZero) {
    DecodedImage image;
    ASSERT_EQ(LoadPngResource(&image, kRgba32, L"PNG"), 1);
    const HBITMAP old = image.bitmap();
    ASSERT_NE(old, nullptr);

    EXPECT_EQ(LoadPngResource(&image, kMissing, L"PNG"), 0);
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.height(), 0);
    EXPECT_EQ(image.top(), nullptr);
    // The old picture's bitmap was deleted, not leaked.
    BITMAP gone{};
    // GetObjectW returns 0 for a bitmap handle that no longer exists.
    EXPECT_EQ(::GetObjectW(old, sizeof(gone), &gone), 0);

    // A null image, or a resource type other than PNG, also returns 0.
    EXPECT_EQ(LoadPngResource(nullptr, kRgba32, L"PNG"), 0);
    EXPECT_EQ(LoadPngResource(&image, kRgba32, L"IPL"), 0);
}

TEST(LoadPngResource, ReplacesAPictureWithAnother) {
    DecodedImage image;
    ASSERT_EQ(LoadPngResource(&image, kRgba32, L"PNG"), 1);
    // Strip pixel (5, 0) is opaque green, so the second load replaced both the size and the bits.
    ASSERT_EQ(LoadPngResource(&image, kStrip, L"PNG"), 1);
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 3);
    EXPECT_EQ(BytesAt(image, 5, 0), Bytes({0, 128, 0, 255}));
}

TEST(LoadPngResource, DecodesOnManyThreadsAtOnce) {
    // The decoder's start is shared by pages on two threads.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Four threads each load the same picture ten times. Failures are counted atomically and
    // checked only after every thread is joined.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&failures] {
            for (int i = 0; i < 10; ++i) {
                DecodedImage image;
                if (LoadPngResource(&image, kRgba32, L"PNG") != 1 || image.IsNull()) ++failures;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures, 0);
}

TEST(Premultiply, RewritesLoadedPixelsInPlace) {
    DecodedImage image;
    ASSERT_EQ(LoadPngResource(&image, kRgba32, L"PNG"), 1);
    PremultiplyAlpha(image);
    EXPECT_EQ(BytesAt(image, 0, 0), Bytes({255, 255, 255, 255}));  // opaque white kept
    // (200, 100, 50) at alpha 128 becomes about 100, 50 and 25, stored blue first as 25, 50, 100.
    EXPECT_EQ(BytesAt(image, 1, 0), Bytes({25, 50, 100, 128}));
    EXPECT_EQ(BytesAt(image, 1, 1), Bytes({128, 128, 128, 128}));

    ASSERT_EQ(LoadPngResource(&image, kRgba32, L"PNG"), 1);
    // The key-safe variant moves opaque pure white to blue 254, so exact white is left for
    // see-through pixels only.
    PremultiplyAlphaKeySafe(image);
    EXPECT_EQ(BytesAt(image, 0, 0), Bytes({254, 255, 255, 255}));  // survives the white key
    EXPECT_EQ(BytesAt(image, 1, 1), Bytes({128, 128, 128, 128}));   // not white after premultiplying

    // A 24-bit picture has no alpha to apply.
    ASSERT_EQ(LoadPngResource(&image, kRgb24, L"PNG"), 1);
    PremultiplyAlphaKeySafe(image);
    EXPECT_EQ(BytesAt(image, 2, 1), Bytes({33, 21, 12}));
}

TEST(BlendImage, ComposesByAlphaOrCopies) {
    // Straight RGBA onto a new (black) surface keeps its colour channels.
    {
        Surface s(3, 2);
        DecodedImage image;
        LoadPngResource(&image, kRgba32, L"PNG");
        BlendImage(image, s.dc.get(), 0, 0, 3, 2, 0, 0);
        const SurfacePixels px = s.Pixels();
        EXPECT_EQ(px.at(1, 0), (Rgb{200, 100, 50}));
        EXPECT_EQ(px.at(2, 1), (Rgb{1, 2, 3}));
    }
    // Premultiplied onto white: transparent leaves white, half-transparent mixes.
    {
        Surface s(3, 2);
        FillSolid(s.dc.get(), 0, 0, 3, 2, RGB(255, 255, 255));
        DecodedImage image;
        LoadPngResource(&image, kRgba32, L"PNG");
        PremultiplyAlpha(image);
        BlendImage(image, s.dc.get(), 0, 0, 3, 2, 0, 0);
        const SurfacePixels px = s.Pixels();
        EXPECT_EQ(px.at(2, 0), (Rgb{255, 255, 255}));
        EXPECT_TRUE(Near(px.at(1, 0), {100 + 127, 50 + 127, 25 + 127}, 1)) << px.at(1, 0);
        EXPECT_EQ(px.at(0, 1), (Rgb{10, 20, 30}));
    }
    // A 24-bit picture is copied unchanged over whatever was there, from the
    // source rectangle asked for.
    {
        Surface s(4, 4);
        FillSolid(s.dc.get(), 0, 0, 4, 4, RGB(9, 9, 9));
        DecodedImage image;
        LoadPngResource(&image, kRgb24, L"PNG");
        // Destination (2, 3), size 2 x 1, from source (1, 1). kRgb24 pixels (1, 1) and (2, 1) are
        // (11, 21, 32) and (12, 21, 33), and the pixels around them keep the fill.
        BlendImage(image, s.dc.get(), 2, 3, 2, 1, 1, 1);
        const SurfacePixels px = s.Pixels();
        EXPECT_EQ(px.at(2, 3), (Rgb{11, 21, 32}));
        EXPECT_EQ(px.at(3, 3), (Rgb{12, 21, 33}));
        EXPECT_EQ(px.at(1, 3), (Rgb{9, 9, 9}));
        EXPECT_EQ(px.at(2, 2), (Rgb{9, 9, 9}));
    }
}

TEST(DrawAndCopy, PlainCopiesAndNothingFromAnEmptyImage) {
    Surface s(4, 3);
    FillSolid(s.dc.get(), 0, 0, 4, 3, RGB(9, 9, 9));
    DecodedImage rgb;
    LoadPngResource(&rgb, kRgb24, L"PNG");
    // The whole 3 x 2 picture is drawn at (1, 1), so surface (3, 2) shows picture pixel (2, 1).
    DrawImage(rgb, s.dc.get(), 1, 1, 3, 2);
    DecodedImage rgba;
    LoadPngResource(&rgba, kRgba32, L"PNG");
    // One pixel is copied from source (2, 1) to (0, 0): its stored colour (1, 2, 3) lands
    // unchanged even though its alpha is 254.
    CopyImage(rgba, s.dc.get(), 0, 0, 1, 1, 2, 1);  // plain copy ignores alpha
    DecodedImage empty;
    // Each call with an empty image must draw nothing, so (0, 2) keeps the fill.
    DrawImage(empty, s.dc.get(), 0, 0, 4, 3);
    BlendImage(empty, s.dc.get(), 0, 0, 4, 3, 0, 0);
    CopyImage(empty, s.dc.get(), 0, 0, 4, 3, 0, 0);

    const SurfacePixels px = s.Pixels();
    EXPECT_EQ(px.at(0, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(px.at(1, 1), (Rgb{10, 20, 30}));
    EXPECT_EQ(px.at(3, 2), (Rgb{12, 21, 33}));
    EXPECT_EQ(px.at(0, 2), (Rgb{9, 9, 9}));
}

TEST(FillSolid, FillsTheRectangleAndRestoresTheBackgroundColour) {
    Surface s(4, 4);
    ::SetBkColor(s.dc.get(), RGB(1, 2, 3));
    // The arguments are x, y, width and height, so this covers (1, 1) to (2, 2).
    FillSolid(s.dc.get(), 1, 1, 2, 2, RGB(200, 225, 200));
    EXPECT_EQ(::GetBkColor(s.dc.get()), RGB(1, 2, 3));
    const SurfacePixels px = s.Pixels();
    EXPECT_EQ(px.at(1, 1), (Rgb{200, 225, 200}));
    EXPECT_EQ(px.at(2, 2), (Rgb{200, 225, 200}));
    EXPECT_EQ(px.at(3, 3), (Rgb{0, 0, 0}));  // a new surface is black
    EXPECT_EQ(px.at(0, 1), (Rgb{0, 0, 0}));
}

TEST(KeyedCopy, SkipsExactlyWhite) {
    Surface source(3, 1), target(3, 1);
    FillSolid(source.dc.get(), 0, 0, 1, 1, RGB(255, 255, 255));
    FillSolid(source.dc.get(), 1, 0, 1, 1, RGB(255, 255, 254));
    FillSolid(source.dc.get(), 2, 0, 1, 1, RGB(30, 150, 255));
    FillSolid(target.dc.get(), 0, 0, 3, 1, RGB(40, 40, 40));
    // Pixel 0 is exactly white and is skipped. (255, 255, 254) differs in one channel, so it is
    // copied.
    KeyedCopy(source.dc.get(), target.dc.get(), 3, 1);
    const SurfacePixels px = target.Pixels();
    EXPECT_EQ(px.at(0, 0), (Rgb{40, 40, 40}));
    EXPECT_EQ(px.at(1, 0), (Rgb{255, 255, 254}));
    EXPECT_EQ(px.at(2, 0), (Rgb{30, 150, 255}));
}

}  // namespace
