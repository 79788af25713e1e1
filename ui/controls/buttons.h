// The clickable skinned controls: image button, check box and text link.
// Each composes its look once, at creation, into off-screen surfaces, shows
// the surface of its state by keyed copy (white is see-through), and reports
// a click by posting WM_LBUTTONUP (wParam 0, lParam = its control id) to its
// parent. Create them with SS_NOTIFY in the style so that they see the mouse.
#pragma once

#include <windows.h>

#include "platform/gdi.h"
#include "ui/controls/skin_control.h"

// Image button over a two-frame PNG strip: frame 0 at rest and while held
// down, frame 1 while the mouse rests over it and right after a click.
class CPngButton : public CSkinControl {
public:
    HWND Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId, int imageId);
    // Both surfaces white, then the strip's two frames blended on them after
    // key-safe premultiplication. A strip that does not load leaves them white.
    void BuildSurfaces();

    // Bitmaps are declared before the contexts that hold them, so that each
    // context is deleted before its bitmap.
    UniqueBitmap m_hBitmap[2];
    UniqueDC m_hMemDC[2];
    TRACKMOUSEEVENT m_tme{};
    int m_nImageId = 0;
    int m_nCtrlId = 0;
    int m_nState = 0;  // 0 normal (frame 0), 1 hot (frame 1)

protected:
    const wchar_t* WindowClassName() const override { return L"PellarPngButton"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void SetState(int state);
};

// Check box: the 13 x 13 box of PNG 208 and a black label to its right.
// Starts ticked; each click toggles it.
class CCheckButton : public CSkinControl {
public:
    HWND Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                const wchar_t* label);
    void BuildSurfaces(const wchar_t* label);

    UniqueBitmap m_hBitmap[2];
    UniqueDC m_hMemDC[2];  // 0 clear, 1 set
    int m_nCtrlId = 0;
    int m_nChecked = 0;  // pages read and may write it

protected:
    const wchar_t* WindowClassName() const override { return L"PellarCheckButton"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// Text link: "许可协议" underlined in link blue. It looks the same at rest,
// under the mouse and while pressed.
class CTextButton : public CSkinControl {
public:
    // The last argument is ignored: the caption is fixed.
    HWND Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                const wchar_t* unused);
    void BuildSurfaces();

    UniqueBitmap m_hBitmap[1];
    UniqueDC m_hMemDC[1];
    int m_nCtrlId = 0;

protected:
    const wchar_t* WindowClassName() const override { return L"PellarTextButton"; }
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
