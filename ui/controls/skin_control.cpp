#include "ui/controls/skin_control.h"

#include "platform/gdi.h"
#include "ui/skin/draw.h"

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

void CSkinControl::NotifyParent(int ctrlId) const {
    ::PostMessageW(::GetParent(m_hWnd), WM_LBUTTONUP, 0, static_cast<LPARAM>(ctrlId));
}

void CSkinControl::ShowHandCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_HAND)); }

void CSkinControl::TakeSize(const RECT& rect) {
    m_nWidth = rect.right - rect.left;
    m_nHeight = rect.bottom - rect.top;
}
