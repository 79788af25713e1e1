// What every skinned control shares: its size, the paint routine that copies
// a prepared surface to the window, the hand cursor and the click
// notification to the parent.
#pragma once

#include <windows.h>

#include "platform/gdi.h"
#include "platform/static_window.h"

class CSkinControl : public StaticWindow {
public:
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    enum class Copy { Keyed, Plain };

    // BeginPaint, then the whole m_nWidth x m_nHeight surface copied to the
    // window's device context, then EndPaint. A state change calls this
    // directly, so the new look shows at once.
    void PaintSurface(HDC surface, Copy copy);
    // Posts WM_LBUTTONUP (wParam 0, lParam = ctrlId) to the parent window.
    void NotifyParent(int ctrlId) const;
    static void ShowHandCursor();
    // The creation rectangle's size becomes m_nWidth x m_nHeight.
    void TakeSize(const RECT& rect);
    // CreateBase, then TakeSize(rect) when the window exists.
    HWND CreateSized(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                     void* param);
    // An image id as the window's creation parameter.
    static void* ImageParam(int imageId) { return reinterpret_cast<void*>(static_cast<INT_PTR>(imageId)); }
    // count surfaces of m_nWidth x m_nHeight compatible with the window's
    // device context, filled with the key white when white is set.
    bool CreateSurfaces(UniqueBitmap* bitmaps, UniqueDC* dcs, int count, bool white);

    PAINTSTRUCT m_ps{};
};
