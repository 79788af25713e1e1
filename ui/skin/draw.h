// The drawing operations of the skin: how a decoded image reaches an
// off-screen surface, and how a surface reaches a window.
#pragma once

#include <windows.h>

#include "platform/gdi.h"
#include "ui/skin/image.h"
#include "ui/skin/vocabulary.h"

// Premultiplies the colour channels of a loaded 32-bit image by its alpha, in
// place. Other images are left unchanged.
void PremultiplyAlpha(DecodedImage& image);
// As PremultiplyAlpha; a pixel that is then exactly white gets blue 254, so
// that it survives the white-keyed copy as RGB(255, 255, 254).
void PremultiplyAlphaKeySafe(DecodedImage& image);

// Composes the w x h rectangle of image at (sx, sy) onto surface at (x, y):
// AlphaBlend over the surface, taking the image as premultiplied, when the
// image has alpha; a copy when it has not. Nothing when it is not loaded.
void BlendImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h, int sx, int sy);
// BlendImage of the rectangle at (0, 0) when the image has alpha, else a plain
// unscaled copy (StretchBlt).
void DrawImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h);
// Plain copy (BitBlt SRCCOPY) of the rectangle at (sx, sy).
void CopyImage(const DecodedImage& image, HDC surface, int x, int y, int w, int h, int sx, int sy);
// Fills the rectangle with colour (ExtTextOutW, ETO_OPAQUE) and puts the
// surface's background colour back. Nothing when the colour cannot be set.
void FillSolid(HDC surface, int x, int y, int w, int h, COLORREF colour);

// A surface to a window: keyed copy (white source pixels are skipped) and
// plain copy, both w x h from (0, 0) to (0, 0).
void KeyedCopy(HDC surface, HDC target, int w, int h);
void PlainCopy(HDC surface, HDC target, int w, int h);

// A memory device context with a w x h bitmap compatible with reference
// selected into it; black until drawn on. False when either cannot be made.
// The context must be destroyed before the bitmap: declare the bitmap owner
// first.
bool CreateSurface(HDC reference, int w, int h, UniqueBitmap& bitmap, UniqueDC& dc);

COLORREF ColourRef(SkinColour colour);
UniqueFont CreateSkinFont(SkinFont font);
