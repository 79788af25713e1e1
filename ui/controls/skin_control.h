// What every skinned control shares: its size, the paint routine that copies
// a prepared surface to the window, the hand cursor and the click
// notification to the parent.
#pragma once

#include <windows.h>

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

    PAINTSTRUCT m_ps{};
};
