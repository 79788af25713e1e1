/*
 * Builds the surfaces of the passive picture controls and the progress number, and answers
 * WM_PAINT by copying them. CAlphaImage and CPercentStatic start from the page background cut at
 * the control's position in its parent, so they are copied plain; CNormalImage starts from key
 * white and is copied keyed. CPercentStatic builds its surface while handling WM_CREATE and
 * redraws the number on each SetPercent.
 */
#include "ui/controls/images.h"

#include "ui/skin/draw.h"
#include "ui/skin/vocabulary.h"

namespace {

// The control's window rectangle in its parent's client coordinates.
RECT RectInParent(HWND window) {
    // MapWindowPoints with a count of 2 converts both corners from screen to the parent's client
    // coordinates.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

// ---- CAlphaImage

HWND CAlphaImage::Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                         int imageId) {
    if (CreateSized(parent, rect, name, style, exStyle, ctrlId, ImageParam(imageId)) == nullptr) return nullptr;
    m_nImageId = imageId;
    BuildSurfaces();
    return m_hWnd;
}

void CAlphaImage::BuildSurfaces() {
    // The position is read after CreateSized has placed the window, and it fixes which background
    // pixels the surface holds.
    const RECT pos = RectInParent(m_hWnd);
    if (!CreateSurfaces(&m_hBitmap, &m_hMemDC, 1, false)) return;
    // The page paints PNG 201 at its client origin: start from its pixels under the control.
    LoadPngResource(&m_imgBkgnd, skin_png::kBackground, L"PNG");
    // The logo at {13, 13, 233, 48} takes background pixels starting at (13, 13), 220 wide and 35
    // high.
    CopyImage(m_imgBkgnd, m_hMemDC.get(), 0, 0, m_nWidth, m_nHeight, pos.left, pos.top);
    LoadPngResource(&m_image, m_nImageId, L"PNG");
    // An image that fails to load leaves the bare background copy, which blends in with the page.
    if (m_image.IsNull()) return;
    // Plain premultiplication is enough because this surface is copied plain and white is not a
    // key here.
    PremultiplyAlpha(m_image);
    BlendImage(m_image, m_hMemDC.get(), 0, 0, m_nWidth, m_nHeight, 0, 0);
}

bool CAlphaImage::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != WM_PAINT) return false;
    PaintSurface(m_hMemDC.get(), Copy::Plain);
    result = 0;
    return true;
}

// ---- CNormalImage

void CNormalImage::BuildSurfaces() {
    // Starting white lets transparent picture pixels become key white and drop out under the keyed
    // copy.
    if (!CreateSurfaces(&m_hBitmap, &m_hMemDC, 1, true)) return;
    DecodedImage picture;
    LoadPngResource(&picture, m_nImageId, L"PNG");
    // A picture that fails to load leaves the surface white, because BlendImage returns at once
    // for a null image.
    BlendImage(picture, m_hMemDC.get(), 0, 0, m_nWidth, m_nHeight, 0, 0);
}

bool CNormalImage::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != WM_PAINT) return false;
    PaintSurface(m_hMemDC.get(), Copy::Keyed);
    result = 0;
    return true;
}

// ---- CPercentStatic

void CPercentStatic::OnCreate() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // The size comes from the client area, since this control is made with CreateBase rather than
    // CreateSized.
    TakeSize(client);
    m_rcPos = RectInParent(m_hWnd);
    if (!CreateSurfaces(&m_hBitmap, &m_hMemDC, 1, false)) return;
    LoadPngResource(&m_imgBkgnd, skin_png::kBackground, L"PNG");
    // The font is kept in m_font so the object stays alive while selected in the surface.
    m_font = CreateSkinFont(SkinFont::PercentDigits);
    ::SelectObject(m_hMemDC.get(), m_font.get());
    ::SetBkMode(m_hMemDC.get(), TRANSPARENT);
    ::SetTextColor(m_hMemDC.get(), ColourRef(SkinColour::PaleGreen));
}

bool CPercentStatic::SetPercent(int value) {
    // A refused number leaves the surface untouched.
    if (!FormatPercent(value, m_szText)) return false;
    HDC dc = m_hMemDC.get();
    // The background under the control wipes the previous number.
    CopyImage(m_imgBkgnd, dc, 0, 0, m_nWidth, m_nHeight, m_rcPos.left, m_rcPos.top);
    ::TextOutW(dc, PercentTextX(value), 0, m_szText.c_str(), static_cast<int>(m_szText.size()));
    // Shows the new number at once, without waiting for WM_PAINT.
    PaintSurface(dc, Copy::Plain);
    return true;
}

bool CPercentStatic::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    switch (msg) {
        // Result 0 for WM_CREATE lets the window creation continue.
        case WM_CREATE:
            OnCreate();
            result = 0;
            return true;
        case WM_PAINT:
            PaintSurface(m_hMemDC.get(), Copy::Plain);
            result = 0;
            return true;
        default:
            return false;
    }
}
