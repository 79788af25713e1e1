// What reaches the screen: the controls' paint routine copies their surfaces
// into a shown page, keyed or plain.
#include <windows.h>

#include <gtest/gtest.h>

#include "surface_reader.h"
#include "ui/controls/buttons.h"
#include "ui/controls/images.h"
#include "ui/skin/draw.h"

namespace {

constexpr int kStrip = 303;
constexpr DWORD kClickable = kDefaultControlStyle | SS_NOTIFY;

// The pixels of a window's client area as its device context holds them.
SurfacePixels ReadWindow(HWND window, int w, int h) {
    HDC dc = ::GetDC(window);
    UniqueBitmap bitmap;
    UniqueDC copy;
    CreateSurface(dc, w, h, bitmap, copy);
    ::BitBlt(copy.get(), 0, 0, w, h, dc, 0, 0, SRCCOPY);
    ::ReleaseDC(window, dc);
    return SurfacePixels(copy.get(), bitmap.get());
}

TEST(Screen, AStateChangeShowsTheOtherFrameAtOnceAndWhiteLetsThePageThrough) {
    TestParent page(40, 20);
    ::ShowWindow(page.get(), SW_SHOWNA);
    HDC dc = ::GetDC(page.get());
    FillSolid(dc, 0, 0, 40, 20, RGB(40, 40, 40));
    ::ReleaseDC(page.get(), dc);

    CPngButton button;
    ASSERT_NE(button.Create(page.get(), {10, 5, 14, 8}, L"PngButton", kClickable, 0, 2000, kStrip), nullptr);
    ::SendMessageW(button.m_hWnd, WM_PAINT, 0, 0);
    SurfacePixels px = ReadWindow(page.get(), 40, 20);
    EXPECT_EQ(px.at(10, 5), (Rgb{255, 255, 254}));  // frame 0: nudged white is shown
    EXPECT_EQ(px.at(12, 6), (Rgb{40, 40, 40}));     // transparent: the page shows through
    EXPECT_EQ(px.at(9, 5), (Rgb{40, 40, 40}));

    ::SendMessageW(button.m_hWnd, WM_MOUSEHOVER, 0, 0);
    px = ReadWindow(page.get(), 40, 20);
    EXPECT_EQ(px.at(11, 5), (Rgb{0, 128, 0}));  // frame 1 without any invalidation
    EXPECT_EQ(px.at(12, 6), (Rgb{0, 128, 0}));
}

}  // namespace
