// A decoded skin image: a DIB section with its size and pixel layout, loaded
// from a "PNG" resource of the program's own module.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/gdi.h"

class DecodedImage {
public:
    DecodedImage() = default;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    // Null when no picture is loaded; width and height are then 0.
    HBITMAP bitmap() const { return bitmap_.get(); }
    bool IsNull() const { return !bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int bpp() const { return bpp_; }  // 24 or 32
    bool hasAlpha() const { return hasAlpha_; }

    // The pixels are stored bottom-up: top() is the first byte of the top row
    // and pitch() (negative) the distance from one row to the next, so pixel
    // (x, y), y = 0 at the top, starts at top() + y * pitch() + bpp() * x / 8.
    // Blue, green, red, then alpha for 32-bit images.
    std::uint8_t* top() const { return top_; }
    std::ptrdiff_t pitch() const { return pitch_; }
    std::uint8_t* PixelAddress(int x, int y) const { return top_ + y * pitch_ + (bpp_ * x) / 8; }

    // Deletes the picture and returns to the unloaded state.
    void Destroy();

private:
    friend int LoadPngResource(DecodedImage* image, int id, const wchar_t* type);

    UniqueBitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    bool hasAlpha_ = false;
    std::uint8_t* top_ = nullptr;
    std::ptrdiff_t pitch_ = 0;
};

// Loads resource id of the given type (always "PNG") from the program's own
// module into image, deleting any picture it held first. Returns 1 when the
// resource was found and read, 0 when image is null or the resource is missing
// or unreadable. 1 does not mean the picture decoded: test image->IsNull().
int LoadPngResource(DecodedImage* image, int id, const wchar_t* type);
