/*
 * Shared plumbing of the skinned controls: sizing from the creation rectangle, building blank
 * off-screen surfaces, copying one to the window, the hand cursor and the click post. m_nWidth and
 * m_nHeight must be set, by CreateSized or TakeSize, before CreateSurfaces, because surfaces and
 * every copy use that size.
 */
#include "ui/controls/skin_control.h"

#include "platform/gdi.h"
#include "ui/skin/draw.h"

// The copy goes through a WindowDC of its own rather than the context BeginPaint returns;
// BeginPaint and EndPaint still validate any pending update region.
void CSkinControl::PaintSurface(HDC surface, Copy copy) {
    ::BeginPaint(m_hWnd, &m_ps);
    {
        WindowDC dc(m_hWnd);
        if (copy == Copy::Keyed)
            KeyedCopy(surface, dc.get(), m_nWidth, m_nHeight);
        else
            PlainCopy(surface, dc.get(), m_nWidth, m_nHeight);
    }
    ::EndPaint(m_hWnd, &m_ps);
}

// Posting returns at once; the parent reads the control id from lParam.
void CSkinControl::NotifyParent(int ctrlId) const {
    ::PostMessageW(::GetParent(m_hWnd), WM_LBUTTONUP, 0, static_cast<LPARAM>(ctrlId));
}

void CSkinControl::ShowHandCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_HAND)); }

void CSkinControl::TakeSize(const RECT& rect) {
    m_nWidth = rect.right - rect.left;
    m_nHeight = rect.bottom - rect.top;
}

HWND CSkinControl::CreateSized(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle,
                               int ctrlId, void* param) {
    if (CreateBase(parent, rect, name, style, exStyle, static_cast<UINT>(ctrlId), param) != nullptr) TakeSize(rect);
    return m_hWnd;
}

// Stops at the first failure, leaving earlier surfaces in place.
bool CSkinControl::CreateSurfaces(UniqueBitmap* bitmaps, UniqueDC* dcs, int count, bool white) {
    WindowDC reference(m_hWnd);
    for (int i = 0; i < count; ++i) {
        if (!CreateSurface(reference.get(), m_nWidth, m_nHeight, bitmaps[i], dcs[i])) return false;
        if (white) FillSolid(dcs[i].get(), 0, 0, m_nWidth, m_nHeight, ColourRef(SkinColour::KeyWhite));
    }
    return true;
}
