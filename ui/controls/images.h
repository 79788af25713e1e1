// The passive skinned controls: pictures and the progress number. They are
// created without SS_NOTIFY, so presses on them reach the page beneath.
#pragma once

#include <windows.h>

#include "platform/gdi.h"
#include "ui/controls/skin_control.h"
#include "ui/skin/image.h"
#include "ui/skin/pixel_math.h"

// A picture alpha-blended over a copy of the page background (PNG 201) that
// lies under the control, shown by plain copy. Its edges mix with the real
// page pixels, so it shows no light fringe; it must not move on its page.
class CAlphaImage : public CSkinControl {
public:
    HWND Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId, int imageId);
    void BuildSurfaces();

    DecodedImage m_image;
    DecodedImage m_imgBkgnd;
    UniqueBitmap m_hBitmap;
    UniqueDC m_hMemDC;
    int m_nImageId = 0;

protected:
    const wchar_t* WindowClassName() const override { return L"PellarAlphaImage"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// A picture blended onto white and shown by keyed copy. The owner creates the
// window with CreateBase, sets m_nImageId, m_nWidth and m_nHeight and calls
// BuildSurfaces.
class CNormalImage : public CSkinControl {
public:
    void BuildSurfaces();

    UniqueBitmap m_hBitmap;
    UniqueDC m_hMemDC;
    int m_nImageId = 0;

protected:
    const wchar_t* WindowClassName() const override { return L"PellarNormalImage"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// The progress number: pale green 30-pixel digits over the page background.
// The owner creates the window with CreateBase (id 0, no parameter); the
// control prepares its surface while handling WM_CREATE and stays black until
// the first SetPercent.
class CPercentStatic : public CSkinControl {
public:
    // Draws value and shows it at once. A number of more than seven
    // characters does not fit m_szText: it is refused (false) and the control
    // keeps its text and look.
    bool SetPercent(int value);

    RECT m_rcPos{};  // the control's rectangle in its parent's client area
    DecodedImage m_imgBkgnd;
    UniqueFont m_font;  // selected in the surface for the control's life
    UniqueBitmap m_hBitmap;
    UniqueDC m_hMemDC;
    PercentText m_szText;

protected:
    const wchar_t* WindowClassName() const override { return L"PellarPercentStatic"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnCreate();
};
