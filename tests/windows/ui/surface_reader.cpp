/*
 * Reads GDI bitmaps back as top-down 32-bit pixel buffers so tests can compare colours, and
 * provides a popup parent window plus a way to drain its queued messages. SurfacePixels keeps zero
 * width and height when the bitmap cannot be read, so at() then answers {-1, -1, -1} for every
 * point. TestParent registers its window class the first time one is built and destroys its window
 * in the destructor.
 */
#include "surface_reader.h"

#include <cstdlib>

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each channel is compared on its own: actual {250, 255, 0} is near {255, 255, 0} with tolerance 5
// but not with tolerance 4.
bool Near(const Rgb& actual, const Rgb& expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

SurfacePixels::SurfacePixels(HDC dc, HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) return;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for top-down rows, so row y starts at byte y * width * 4.
    request.bmiHeader.biHeight = -info.bmHeight;  // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    // Four bytes per pixel in blue, green, red, unused order; a 40 x 20 bitmap needs 3200 bytes.
    bgrx_.resize(static_cast<std::size_t>(info.bmWidth) * info.bmHeight * 4);
    // GetDIBits returns the number of scan lines copied; anything short of every row empties the
    // buffer and leaves the size at zero.
    if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), bgrx_.data(), &request, DIB_RGB_COLORS) !=
        info.bmHeight) {
        bgrx_.clear();
        return;
    }
    width_ = info.bmWidth;
    height_ = info.bmHeight;
}

Rgb SurfacePixels::at(int x, int y) const {
    // Outside the bitmap the channels are -1, which no real colour equals, so a comparison fails
    // rather than reading past the buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
    const unsigned char* p = &bgrx_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Bytes are stored blue first, so they are reversed here; pixel (2, 1) of a 40-wide bitmap
    // starts at byte (1 * 40 + 2) * 4 = 168.
    return {p[2], p[1], p[0]};
}

namespace {

LRESULT CALLBACK ParentProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace

TestParent::TestParent(int width, int height) {
    // A static local is initialised once, so the class is registered only by the first TestParent
    // of the process.
    static const ATOM atom = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"PellarTestPage";
        return ::RegisterClassExW(&wc);
    }();
    // Created without WS_VISIBLE, so it stays hidden until a test calls ShowWindow, as the screen
    // test does.
    window_ = ::CreateWindowExW(0, MAKEINTATOM(atom), L"page", WS_POPUP, 0, 0, width, height, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

TestParent::~TestParent() {
    if (window_ != nullptr) ::DestroyWindow(window_);
}

std::vector<MSG> TestParent::TakePosted(UINT msg) {
    std::vector<MSG> taken;
    // PeekMessageW with msg as both lower and upper filter removes only that message type, so a
    // later call sees only messages posted since.
    MSG m{};
    while (::PeekMessageW(&m, window_, msg, msg, PM_REMOVE)) taken.push_back(m);
    return taken;
}
