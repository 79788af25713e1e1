// Helpers of the UI tests: a page-like parent window, reading a surface's
// pixels back, and the messages posted to a window.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

// True when every channel is within tolerance of the expected one.
bool Near(const Rgb& actual, const Rgb& expected, int tolerance);

// The pixels of a bitmap read back with GetDIBits (as 32-bit, top row first).
class SurfacePixels {
public:
    // bitmap is read through dc, the memory context it is selected into.
    SurfacePixels(HDC dc, HBITMAP bitmap);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    bool operator==(const SurfacePixels& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> bgrx_;
};

// A hidden, borderless top-level window on which the tests create controls.
class TestParent {
public:
    TestParent(int width, int height);
    ~TestParent();
    HWND get() const { return window_; }

    // Removes and returns the messages of type msg waiting for this window.
    std::vector<MSG> TakePosted(UINT msg);

private:
    HWND window_ = nullptr;
};
