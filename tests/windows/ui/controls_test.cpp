/*
 * Tests the skinned controls, which are windows on the STATIC class that paint from memory
 * surfaces prepared at creation. Each test makes a TestParent window and creates a control on it.
 * It then either reads the surface pixels back with SurfacePixels, or sends mouse messages and
 * counts the click notifications posted to the parent. The PNG fixtures are resources of the test
 * program, and the page background has a known colour at each point, so expected colours can be
 * computed. The button controls keep two surfaces, indexed 0 and 1, for their two states.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface_reader.h"
#include "ui/controls/buttons.h"
#include "ui/controls/images.h"
#include "ui/skin/draw.h"

namespace {

// The strip is 8 x 3 pixels in all, two 4 x 3 frames side by side, so frame 0 is the left half and
// frame 1 the right half.
constexpr int kStrip = 303;    // frames 4 x 3, see make_fixtures.py
constexpr int kEdge = 304;     // 10 x 6, half-transparent edge at column 3
constexpr int kMissing = 399;  // no such resource
// SS_NOTIFY makes a STATIC window take mouse input instead of passing it through to the parent.
// Every control that is expected to react to clicks gets it.
constexpr DWORD kClickable = kDefaultControlStyle | SS_NOTIFY;

// The fixture background (PNG 201 of the test program) at (x, y).
Rgb Background(int x, int y) { return {x, 40, y}; }

SurfacePixels Read(const UniqueDC& dc, const UniqueBitmap& bitmap) { return SurfacePixels(dc.get(), bitmap.get()); }

// Checks that exactly `count` click notifications for id were posted to the parent.
void ExpectNotifications(TestParent& parent, int id, std::size_t count) {
    // A control reports a click by posting WM_LBUTTONUP to its parent, with wParam 0 and its own
    // id in lParam.
    const std::vector<MSG> posted = parent.TakePosted(WM_LBUTTONUP);
    ASSERT_EQ(posted.size(), count);
    for (const MSG& m : posted) {
        EXPECT_EQ(m.hwnd, parent.get());
        EXPECT_EQ(m.wParam, 0u);
        EXPECT_EQ(m.lParam, id);
    }
}

TEST(StaticWindow, SuperclassesStaticAndDefaultsTheStyle) {
    TestParent parent(200, 100);
    CPngButton button;
    // The rect is left, top, right, bottom: a 4 x 3 control at (10, 20), the size of one strip
    // frame. The style passed is 0.
    const HWND window = button.Create(parent.get(), {10, 20, 14, 23}, L"closeButton", 0, 0, 2002, kStrip);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(button.m_hWnd, window);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    EXPECT_STREQ(name, L"PellarPngButton");
    // Style 0 was passed, so the default bits found here were added by Create.
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_EQ(style & kDefaultControlStyle, kDefaultControlStyle);
    EXPECT_EQ(::GetDlgCtrlID(window), 2002);
    EXPECT_EQ(::GetParent(window), parent.get());
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, parent.get(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    // The values 4 and 3 match both the rect (14 - 10, 23 - 20) and one strip frame.
    EXPECT_EQ(button.m_nWidth, 4);
    EXPECT_EQ(button.m_nHeight, 3);
    // Messages the control does not handle reach the STATIC procedure.
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, 64);
    EXPECT_STREQ(text, L"closeButton");
}

TEST(StaticWindow, ControlAndWindowMayEndInEitherOrder) {
    TestParent parent(200, 100);
    HWND window = nullptr;
    {
        CTextButton link;
        window = link.Create(parent.get(), {0, 0, 60, 20}, L"protocol", kClickable, 0, 2004, nullptr);
        ASSERT_NE(window, nullptr);
    }
    // The CTextButton destructor destroyed the window when the block ended.
    EXPECT_FALSE(::IsWindow(window));

    CTextButton link;
    ASSERT_NE(link.Create(parent.get(), {0, 0, 60, 20}, L"protocol", kClickable, 0, 2004, nullptr), nullptr);
    ::DestroyWindow(link.m_hWnd);
    // Destroying the window directly must reset m_hWnd, so the object's later destructor holds no
    // handle to a window that is gone.
    EXPECT_EQ(link.m_hWnd, nullptr);
}

TEST(CPngButton, SurfacesHoldTheFramesPremultipliedOverWhiteWithOpaqueWhiteKept) {
    TestParent parent(200, 100);
    CPngButton button;
    ASSERT_NE(button.Create(parent.get(), {10, 10, 14, 13}, L"installButton", kClickable, 0, 2000, kStrip), nullptr);
    // Keyed controls treat exact white as see-through (KeyedCopy skips it). So transparent pixels
    // stay pure white here, and opaque white is moved to (255, 255, 254) to stay visible.
    const SurfacePixels frame0 = Read(button.m_hMemDC[0], button.m_hBitmap[0]);
    const SurfacePixels frame1 = Read(button.m_hMemDC[1], button.m_hBitmap[1]);
    ASSERT_EQ(frame0.width(), 4);
    ASSERT_EQ(frame0.height(), 3);
    EXPECT_EQ(frame0.at(0, 0), (Rgb{255, 255, 254}));  // opaque white, nudged
    EXPECT_EQ(frame0.at(3, 2), (Rgb{255, 255, 254}));
    EXPECT_EQ(frame0.at(2, 1), (Rgb{255, 255, 255}));  // transparent: the white fill, see-through
    // (200, 100, 50) at alpha 128 over white: the light fringe of keyed controls.
    EXPECT_TRUE(Near(frame0.at(1, 1), {100 + 127, 50 + 127, 25 + 127}, 1)) << frame0.at(1, 1);
    // Frame 1 is the right half of the strip: its pixel (1, 0) is strip pixel (5, 0), the green
    // (0, 128, 0).
    EXPECT_EQ(frame1.at(0, 0), (Rgb{255, 255, 254}));
    EXPECT_EQ(frame1.at(1, 0), (Rgb{0, 128, 0}));
    EXPECT_EQ(frame1.at(3, 2), (Rgb{0, 128, 0}));
    EXPECT_EQ(button.m_nState, 0);
}

TEST(CPngButton, AShorterButtonShowsTheTopRowsOfEachFrame) {
    TestParent parent(200, 100);
    CPngButton button;
    // A 2-row rect on a 3-row strip cuts the frames rather than scaling them, so row 1 of frame 1
    // still holds strip row 1.
    ASSERT_NE(button.Create(parent.get(), {0, 0, 4, 2}, L"backButton", kClickable, 0, 2011, kStrip), nullptr);
    const SurfacePixels frame1 = Read(button.m_hMemDC[1], button.m_hBitmap[1]);
    ASSERT_EQ(frame1.height(), 2);
    EXPECT_EQ(frame1.at(0, 0), (Rgb{255, 255, 254}));
    EXPECT_EQ(frame1.at(0, 1), (Rgb{0, 128, 0}));
}

TEST(CPngButton, StateFollowsTheMouseAndAReleaseNotifiesTheParent) {
    struct Case {
        const char* what;
        std::vector<UINT> messages;
        int state;
        std::size_t notifications;
    };
    // The state is read after the last message. A hover sets 1, a leave or a press sets 0, and a
    // release sets 1 and posts one notification, even without an earlier press.
    const Case cases[] = {
        {"at rest", {}, 0, 0},
        {"hover", {WM_MOUSEMOVE, WM_MOUSEHOVER}, 1, 0},
        {"hover then leave", {WM_MOUSEHOVER, WM_MOUSELEAVE}, 0, 0},
        {"click", {WM_MOUSEHOVER, WM_LBUTTONDOWN, WM_LBUTTONUP}, 1, 1},
        {"held down", {WM_MOUSEHOVER, WM_LBUTTONDOWN}, 0, 0},
        {"held down and resting again", {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_MOUSEHOVER}, 1, 0},
        {"pressed, released outside", {WM_LBUTTONDOWN, WM_MOUSELEAVE}, 0, 0},
        {"released without a press", {WM_LBUTTONUP}, 1, 1},
        {"two clicks", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}, 1, 2},
    };
    TestParent parent(200, 100);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case gets a new button, so its state starts at 0. All cases share one parent and
        // the id 2000.
        CPngButton button;
        ASSERT_NE(button.Create(parent.get(), {10, 10, 14, 13}, L"PngButton", kClickable, 0, 2000, kStrip), nullptr);
        // Each message must return 0, and MAKELPARAM(1, 1) puts the pointer inside the 4 x 3
        // control.
        for (UINT msg : k.messages) EXPECT_EQ(::SendMessageW(button.m_hWnd, msg, 0, MAKELPARAM(1, 1)), 0);
        EXPECT_EQ(button.m_nState, k.state);
        ExpectNotifications(parent, 2000, k.notifications);
    }
}

TEST(CPngButton, AMissingStripLeavesWhiteSurfacesThatStillTakeClicks) {
    TestParent parent(200, 100);
    CPngButton button;
    // The control keeps its rect size, 5 x 4, even though no strip resource exists for the id.
    ASSERT_NE(button.Create(parent.get(), {0, 0, 5, 4}, L"PngButton", kClickable, 0, 2007, kMissing), nullptr);
    for (int i = 0; i < 2; ++i) {
        const SurfacePixels px = Read(button.m_hMemDC[i], button.m_hBitmap[i]);
        ASSERT_EQ(px.width(), 5);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(px.at(x, y), (Rgb{255, 255, 255}));
    }
    ::SendMessageW(button.m_hWnd, WM_LBUTTONUP, 0, 0);
    ExpectNotifications(parent, 2007, 1);
}

TEST(CCheckButton, StartsTickedAndTwoClicksToggleBackWithTwoNotifications) {
    TestParent parent(200, 100);
    CCheckButton box;
    ASSERT_NE(box.Create(parent.get(), {10, 60, 160, 76}, L"checkButton", kClickable, 0, 2005, L"我已阅读并同意"),
              nullptr);
    EXPECT_EQ(box.m_nChecked, 1);
    // A press is not looked at; each release toggles.
    ::SendMessageW(box.m_hWnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(box.m_nChecked, 1);
    ExpectNotifications(parent, 2005, 0);
    ::SendMessageW(box.m_hWnd, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(box.m_nChecked, 0);
    ::SendMessageW(box.m_hWnd, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(box.m_nChecked, 1);
    ExpectNotifications(parent, 2005, 2);
}

TEST(CCheckButton, SurfacesHoldTheBoxFramesAndTheLabel) {
    TestParent parent(200, 100);
    CCheckButton box;
    ASSERT_NE(box.Create(parent.get(), {0, 0, 150, 16}, L"checkButton", kClickable, 0, 2005, L"我已阅读并同意"), nullptr);
    const SurfacePixels clear = Read(box.m_hMemDC[0], box.m_hBitmap[0]);
    const SurfacePixels set = Read(box.m_hMemDC[1], box.m_hBitmap[1]);
    // The box sits one row down: row 0 keeps the white fill.
    EXPECT_EQ(clear.at(0, 0), (Rgb{255, 255, 255}));
    // The box covers columns 0 to 12 and rows 1 to 13: grey (100, 100, 100) when clear, green (0,
    // 160, 0) when set. Column 13 is already outside it.
    EXPECT_EQ(clear.at(0, 1), (Rgb{100, 100, 100}));
    EXPECT_EQ(clear.at(12, 13), (Rgb{100, 100, 100}));
    EXPECT_EQ(clear.at(13, 1), (Rgb{255, 255, 255}));
    EXPECT_EQ(set.at(0, 1), (Rgb{0, 160, 0}));
    EXPECT_EQ(set.at(12, 13), (Rgb{0, 160, 0}));
    // The label: dark ink right of the box on both surfaces, alike.
    int ink = 0;
    // The label starts at column 17. Dark pixels are counted on the clear surface and must match
    // the set surface exactly, since only the box differs.
    for (int y = 0; y < 16; ++y)
        for (int x = 17; x < 150; ++x) {
            const Rgb c = clear.at(x, y);
            if (c.r < 96 && c.g < 96 && c.b < 96) ++ink;
            EXPECT_EQ(c, set.at(x, y));
        }
    // More than 20 dark pixels shows the label was drawn at all.
    EXPECT_GT(ink, 20);
}

TEST(CTextButton, DrawsTheBlueCaptionAndNotifiesOnRelease) {
    TestParent parent(200, 100);
    CTextButton link;
    ASSERT_NE(link.Create(parent.get(), {0, 0, 60, 18}, L"protocol", kClickable, 0, 2004, nullptr), nullptr);
    const SurfacePixels px = Read(link.m_hMemDC[0], link.m_hBitmap[0]);
    int blue = 0, other = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgb c = px.at(x, y);
            // Mixes of the caption blue with white keep blue as their largest channel, so any
            // other non-white pixel is counted as foreign.
            if (c == Rgb{30, 150, 255}) ++blue;
            else if (c != Rgb{255, 255, 255} && (c.b < c.r || c.b < c.g)) ++other;  // not a blue-on-white shade
        }
    EXPECT_GT(blue, 20);  // the underline alone is longer
    EXPECT_EQ(other, 0);
    ::SendMessageW(link.m_hWnd, WM_LBUTTONDOWN, 0, 0);
    ExpectNotifications(parent, 2004, 0);
    ::SendMessageW(link.m_hWnd, WM_LBUTTONUP, 0, 0);
    ExpectNotifications(parent, 2004, 1);
}

TEST(SkinFont, TheInterfaceFaceHasChineseGlyphs) {
    // The prefix maps "微软雅黑" to a font that has the captions' characters.
    UniqueFont font = CreateSkinFont(SkinFont::Label);
    HDC screen = ::GetDC(nullptr);
    UniqueDC dc(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    SelectedObject selected(dc.get(), font.get());
    WORD glyphs[4] = {};
    // GGI_MARK_NONEXISTING_GLYPHS makes a missing character come back as 0xFFFF, so every index
    // must differ from that.
    ASSERT_EQ(::GetGlyphIndicesW(dc.get(), L"许可协议", 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS), 4u);
    for (WORD g : glyphs) EXPECT_NE(g, 0xFFFF);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(::GetTextMetricsW(dc.get(), &metrics));
    // Height minus internal leading is the character height, which must be 12 pixels for the Label
    // font.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 12);
}

// Both pictures over the same page background: the CAlphaImage mixes the
// half-transparent edge with the page pixels, the CNormalImage with white.
TEST(CAlphaImage, ShowsNoLightFringeWhereACNormalImageDoes) {
    TestParent parent(100, 60);
    CAlphaImage logo;
    // The logo sits at (20, 10) on the page, so its pixel (x, y) lies over page point (20 + x, 10
    // + y).
    ASSERT_NE(logo.Create(parent.get(), {20, 10, 30, 16}, L"LOGO", 0, 0, 1000, kEdge), nullptr);
    CNormalImage plain;
    // The CNormalImage is made through CreateBase, which takes the image id as a pointer-sized
    // parameter. It is then given its id and its 10 x 6 size before BuildSurfaces draws its
    // surface.
    ASSERT_NE(plain.CreateBase(parent.get(), {40, 10, 50, 16}, L"progress", 0, 0, 1000,
                               reinterpret_cast<void*>(static_cast<INT_PTR>(kEdge))),
              nullptr);
    plain.m_nImageId = kEdge;
    plain.m_nWidth = 10;
    plain.m_nHeight = 6;
    plain.BuildSurfaces();

    const SurfacePixels a = Read(logo.m_hMemDC, logo.m_hBitmap);
    const SurfacePixels n = Read(plain.m_hMemDC, plain.m_hBitmap);
    ASSERT_EQ(a.width(), 10);
    ASSERT_EQ(n.width(), 10);
    for (int y = 0; y < 6; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        // Transparent part: the page pixels under the control, or white (see-through).
        EXPECT_EQ(a.at(0, y), Background(20, 10 + y));
        EXPECT_EQ(a.at(2, y), Background(22, 10 + y));
        EXPECT_EQ(n.at(0, y), (Rgb{255, 255, 255}));
        // Opaque part alike.
        EXPECT_EQ(a.at(6, y), (Rgb{220, 0, 0}));
        EXPECT_EQ(n.at(6, y), (Rgb{220, 0, 0}));
        // The edge: red 220 at alpha 128 over the dark page, or over white.
        const Rgb page = Background(23, 10 + y);
        // Red 220 at alpha 128 gives 220 * 128 / 255, about 110, and the page adds its channels
        // times 127 / 255. At row 0 the page is (23, 40, 10), so the expected pixel is about (121,
        // 19, 4).
        EXPECT_TRUE(Near(a.at(3, y), {110 + page.r * 127 / 255, page.g * 127 / 255, page.b * 127 / 255}, 2))
            << a.at(3, y);
        // Over white, the same edge takes about 127 of green and blue from the white, which is the
        // light fringe.
        EXPECT_GE(n.at(3, y).g, 120) << n.at(3, y);
        EXPECT_GE(n.at(3, y).b, 120) << n.at(3, y);
    }
}

TEST(CAlphaImage, AMissingPictureShowsOnlyThePageUnderIt) {
    TestParent parent(100, 60);
    CAlphaImage image;
    // At (5, 7), surface pixel (0, 0) lies over page point (5, 7), colour (5, 40, 7).
    ASSERT_NE(image.Create(parent.get(), {5, 7, 15, 13}, L"NOTICE", 0, 0, 1000, kMissing), nullptr);
    const SurfacePixels px = Read(image.m_hMemDC, image.m_hBitmap);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(px.at(x, y), Background(5 + x, 7 + y));
}

// The surface of a CPercentStatic placed at (10, 5) over the fixture page.
class PercentStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rect {10, 5, 67, 45} makes a 57 x 40 control, with id 0 and no image.
        ASSERT_NE(percent_.CreateBase(parent_.get(), {10, 5, 67, 45}, L"percentStatic", 0, 0, 0, nullptr), nullptr);
    }
    SurfacePixels Pixels() const { return Read(percent_.m_hMemDC, percent_.m_hBitmap); }

    TestParent parent_{100, 60};
    CPercentStatic percent_;
};

TEST_F(PercentStaticTest, TakesItsPlaceOnCreation) {
    EXPECT_EQ(percent_.m_nWidth, 57);
    EXPECT_EQ(percent_.m_nHeight, 40);
    EXPECT_EQ(percent_.m_rcPos.left, 10);
    EXPECT_EQ(percent_.m_rcPos.top, 5);
    EXPECT_EQ(percent_.m_rcPos.right, 67);
    EXPECT_EQ(percent_.m_rcPos.bottom, 45);
    EXPECT_EQ(Pixels().at(30, 20), (Rgb{0, 0, 0}));  // nothing drawn before the first number
}

TEST_F(PercentStaticTest, DrawsPaleGreenDigitsShiftedByTheMissingDigits) {
    struct Case {
        int value;
        const wchar_t* text;
        int x;
    };
    // Each missing digit below three moves the text right by 20 pixels: "100" starts at 0, "88" at
    // 20, "7" at 40. A minus sign counts like a digit, so "-3" also starts at 40.
    const Case cases[] = {{88, L"88", 20}, {7, L"7", 40}, {100, L"100", 0}, {-3, L"-3", 40}, {42, L"42", 20}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        ASSERT_TRUE(percent_.SetPercent(k.value));
        EXPECT_STREQ(percent_.m_szText.c_str(), k.text);
        const SurfacePixels px = Pixels();
        int firstGreen = -1;
        for (int x = 0; x < px.width() && firstGreen < 0; ++x)
            for (int y = 0; y < px.height(); ++y)
                if (px.at(x, y) == Rgb{200, 225, 200}) {
                    firstGreen = x;
                    break;
                }
        // The first stroke starts a few pixels after the text origin.
        EXPECT_GE(firstGreen, k.x);
        EXPECT_LE(firstGreen, k.x + 8);
        // Left of the text is the page background, the earlier numbers wiped.
        for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < k.x; ++x) ASSERT_EQ(px.at(x, y), Background(10 + x, 5 + y)) << x << "," << y;
    }
}

TEST_F(PercentStaticTest, RefusesANumberLongerThanSevenCharacters) {
    ASSERT_TRUE(percent_.SetPercent(42));
    const SurfacePixels before = Pixels();
    // 12345678 has 8 characters and the most negative int has 11 with its sign. Both are refused
    // and leave the text and pixels as they were, while -999999 has exactly 7.
    EXPECT_FALSE(percent_.SetPercent(12345678));
    // This is written as -2147483647 - 1 because 2147483648 alone is not an int literal.
    EXPECT_FALSE(percent_.SetPercent(-2147483647 - 1));
    EXPECT_STREQ(percent_.m_szText.c_str(), L"42");
    EXPECT_TRUE(Pixels() == before);
    EXPECT_TRUE(percent_.SetPercent(-999999));
    EXPECT_STREQ(percent_.m_szText.c_str(), L"-999999");
}

}  // namespace
