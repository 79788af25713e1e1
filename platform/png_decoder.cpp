/*
 * Decodes an image stream with the GDI+ flat API and delivers it as a bottom-up DIB section.
 * DecodeToDib first starts GDI+ through a lock-guarded flag shared by the whole process. It then
 * picks a 24- or 32-bit target format from the decoded pixel format and creates the DIB. The DIB
 * is filled either by copying locked rows, when the formats already match, or by drawing through a
 * GDI+ bitmap that wraps the DIB's own memory. Both fill paths get the top row and a negative
 * pitch, so row 0 lands at the end of the buffer, where a bottom-up DIB keeps its top row.
 */
#include "platform/png_decoder.h"

#include <gdiplus.h>

#include <cstring>
#include <mutex>

#include "platform/gdi.h"

namespace gp = Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::Ok;

namespace {

// GDI+ stays started for the life of the process; pages on two threads may
// decode, so the first start is serialised. A failed start is retried on the
// next decode.
bool StartGdiplus() {
    static std::mutex lock;
    static bool started = false;
    std::lock_guard<std::mutex> guard(lock);
    if (!started) {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        // The token is not kept, so nothing shuts GDI+ down. A failed start leaves started false,
        // and the next call tries again.
        started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Ok;
    }
    return started;
}

struct GpImageTraits {
    static GpBitmap* Invalid() { return nullptr; }
    static void Close(GpBitmap* bitmap) { gp::GdipDisposeImage(bitmap); }
};
struct GpGraphicsTraits {
    static GpGraphics* Invalid() { return nullptr; }
    static void Close(GpGraphics* graphics) { gp::GdipDeleteGraphics(graphics); }
};
using UniqueGpBitmap = UniqueResource<GpBitmap*, GpImageTraits>;
using UniqueGpGraphics = UniqueResource<GpGraphics*, GpGraphicsTraits>;

// Copies the decoded pixels row by row when they are already in the DIB's format.
bool CopyRows(GpBitmap* source, Gdiplus::PixelFormat format, BYTE* top, INT pitch, int width, int height, int bpp) {
    const Gdiplus::GpRect rect(0, 0, width, height);
    Gdiplus::BitmapData data{};
    // Locking in the target format asks GDI+ for pixels already in the DIB's layout.
    if (gp::GdipBitmapLockBits(source, &rect, Gdiplus::ImageLockModeRead, format, &data) != Ok) return false;
    // Each row is rounded up to whole bytes, and the row padding is not copied. For example, width
    // 5 at 24 bpp gives (120 + 7) / 8 = 15 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bpp + 7) / 8;
    for (int y = 0; y < height; ++y)
        std::memcpy(top + static_cast<std::ptrdiff_t>(y) * pitch,
                    static_cast<const BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride, rowBytes);
    gp::GdipBitmapUnlockBits(source, &data);
    return true;
}

// Draws the decoded image into a GDI+ bitmap that wraps the DIB's own pixels.
bool DrawInto(GpBitmap* source, Gdiplus::PixelFormat format, BYTE* top, INT pitch, int width, int height) {
    UniqueGpBitmap target;
    // The wrapper writes straight into the DIB's pixels; with a negative stride, GDI+ walks the
    // rows upward from top.
    if (gp::GdipCreateBitmapFromScan0(width, height, pitch, format, top, target.receive()) != Ok) return false;
    UniqueGpGraphics graphics;
    if (gp::GdipGetImageGraphicsContext(target.get(), graphics.receive()) != Ok) return false;
    // Drawing converts from the decoded format, for example an 8-bit palette to 32bppRGB. graphics
    // is destroyed before target because it is declared later.
    return gp::GdipDrawImageI(graphics.get(), source, 0, 0) == Ok;
}

}  // namespace

bool DecodeToDib(IStream* stream, DecodedDib& out) {
    if (stream == nullptr || !StartGdiplus()) return false;
    UniqueGpBitmap decoded;
    if (gp::GdipCreateBitmapFromStream(stream, decoded.receive()) != Ok) return false;

    UINT width = 0, height = 0;
    Gdiplus::PixelFormat decodedFormat = 0;
    if (gp::GdipGetImageWidth(decoded.get(), &width) != Ok || gp::GdipGetImageHeight(decoded.get(), &height) != Ok ||
        gp::GdipGetImagePixelFormat(decoded.get(), &decodedFormat) != Ok || width == 0 || height == 0)
        return false;

    // Palette, 16-bit and other formats get the default: 32 bits without alpha.
    Gdiplus::PixelFormat format = PixelFormat32bppRGB;
    int bpp = 32;
    bool hasAlpha = false;
    // Every alpha format, premultiplied ones included, becomes straight 32bppARGB. A premultiplied
    // source therefore differs from the target format and goes through DrawInto.
    if (Gdiplus::IsAlphaPixelFormat(decodedFormat)) {
        format = PixelFormat32bppARGB;
        hasAlpha = true;
    } else if (decodedFormat == PixelFormat24bppRGB) {
        format = PixelFormat24bppRGB;
        bpp = 24;
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = static_cast<LONG>(height);  // positive: bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bpp);
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // A null device context works here because BI_RGB at 24 or 32 bits has no colour table.
    UniqueBitmap dib(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib || bits == nullptr) return false;

    // Rows are padded to 4 bytes; the top row is stored last.
    const INT stride = static_cast<INT>(((width * bpp + 31) / 32) * 4);
    // For example, width 5 at 24 bpp gives ((120 + 31) / 32) * 4 = 16 bytes per row; with height
    // 3, the top row starts at byte 32.
    BYTE* top = static_cast<BYTE*>(bits) + static_cast<std::ptrdiff_t>(height - 1) * stride;
    // Equal formats allow a plain copy; any other format needs conversion by drawing.
    const bool copied = decodedFormat == format
                            ? CopyRows(decoded.get(), format, top, -stride, static_cast<int>(width), static_cast<int>(height), bpp)
                            : DrawInto(decoded.get(), format, top, -stride, static_cast<int>(width), static_cast<int>(height));
    // On failure, dib's destructor deletes the bitmap and out stays untouched.
    if (!copied) return false;
    ::GdiFlush();

    // The bitmap is handed to the caller only after every step has succeeded.
    out.bitmap = dib.release();
    out.top = top;
    out.pitch = -stride;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.bitsPerPixel = bpp;
    out.hasAlpha = hasAlpha;
    return true;
}
