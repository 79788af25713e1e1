/*
 * GDI drawing helpers for the controls and pages: blending or copying decoded images onto
 * surfaces, solid fills, keyed and plain surface copies, surface creation, and turning skin
 * colours and fonts into GDI values. Each image drawer builds a temporary ImageSource for the call
 * and does nothing when the image is null. Keyed copies drop every pixel of pure white, which is
 * why keyed surfaces start white.
 */
#include "ui/skin/draw.h"

#include "ui/skin/pixel_math.h"

namespace {

constexpr COLORREF kKeyColour = RGB(255, 255, 255);

// Only 32-bit images are premultiplied; others are left as they are.
void Premultiply(DecodedImage& image, bool keySafe) {
    if (image.IsNull() || image.bpp() != 32) return;
    PremultiplyPixels(image.top(), image.pitch(), image.width(), image.height(), keySafe);
}

// A memory device context with the image's bitmap selected, for the length of
// one drawing call.
class ImageSource {
public:
    explicit ImageSource(const DecodedImage& image)
        : dc_(image.IsNull() ? nullptr : ::CreateCompatibleDC(nullptr)), selected_(dc_.get(), image.bitmap()) {}
    HDC get() const { return dc_.get(); }

private:
    UniqueDC dc_;
    SelectedObject selected_;
};

}  // namespace

void PremultiplyAlpha(DecodedImage& image) { Premultiply(image, false); }
void PremultiplyAlphaKeySafe(DecodedImage& image) { Premultiply(image, true); }

void BlendImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h, int sx, int sy) {
    ImageSource source(image);
    if (source.get() == nullptr) return;
    // Constant alpha is 255; AC_SRC_ALPHA is used only for images with alpha, and then AlphaBlend
    // expects premultiplied colours, which is why callers premultiply first.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, static_cast<BYTE>(image.hasAlpha() ? AC_SRC_ALPHA : 0)};
    ::AlphaBlend(surface, x, y, w, h, source.get(), sx, sy, w, h, blend);
}

void DrawImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h) {
    // Images with alpha are blended; others are copied, with source and target the same size, so
    // StretchBlt does no scaling.
    if (image.hasAlpha()) {
        BlendImage(image, surface, x, y, w, h, 0, 0);
        return;
    }
    ImageSource source(image);
    if (source.get() == nullptr) return;
    ::StretchBlt(surface, x, y, w, h, source.get(), 0, 0, w, h, SRCCOPY);
}

void CopyImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h, int sx, int sy) {
    ImageSource source(image);
    if (source.get() == nullptr) return;
    ::BitBlt(surface, x, y, w, h, source.get(), sx, sy, SRCCOPY);
}

void FillSolid(HDC surface, int x, int y, int w, int h, COLORREF colour) {
    // ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour,
    // which is then restored; a failed SetBkColor draws nothing.
    const COLORREF old = ::SetBkColor(surface, colour);
    if (old == CLR_INVALID) return;
    const RECT rect{x, y, x + w, y + h};
    ::ExtTextOutW(surface, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(surface, old);
}

void KeyedCopy(HDC surface, HDC target, int w, int h) {
    ::TransparentBlt(target, 0, 0, w, h, surface, 0, 0, w, h, kKeyColour);
}

void PlainCopy(HDC surface, HDC target, int w, int h) { ::BitBlt(target, 0, 0, w, h, surface, 0, 0, SRCCOPY); }

bool CreateSurface(HDC reference, int w, int h, UniqueBitmap& bitmap, UniqueDC& dc) {
    // Both handles are reset even if one creation fails; on failure the bitmap is not selected.
    dc.Reset(::CreateCompatibleDC(reference));
    bitmap.Reset(::CreateCompatibleBitmap(reference, w, h));
    if (!dc || !bitmap) return false;
    ::SelectObject(dc.get(), bitmap.get());
    return true;
}

COLORREF ColourRef(SkinColour colour) {
    const SkinRgb rgb = ColourOf(colour);
    return RGB(rgb.r, rgb.g, rgb.b);
}

UniqueFont CreateSkinFont(SkinFont font) {
    const SkinFontStyle style = FontOf(font);
    // A negative height asks for characters of style.pixelHeight pixels rather than cells of that
    // height.
    return UniqueFont(::CreateFontW(-style.pixelHeight, 0, 0, 0, FW_DONTCARE, FALSE, style.underline ? TRUE : FALSE, FALSE,
                                    ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                    kSkinFontFace));
}
