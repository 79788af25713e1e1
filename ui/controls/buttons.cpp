/*
 * Builds the looks of the image button, check box and text link once, at creation, into
 * white-filled off-screen surfaces, and switches among them on mouse messages. Each Create sizes
 * the window through CreateSized and stores its ids before BuildSurfaces, which needs that size.
 * Mouse messages change the stored state and repaint at once through PaintSurface with a keyed
 * copy; a button release also posts the control id to the parent through NotifyParent. Messages a
 * control does not handle return false.
 */
#include "ui/controls/buttons.h"

#include <cwchar>

#include "ui/skin/draw.h"
#include "ui/skin/image.h"

namespace {

constexpr wchar_t kAgreementCaption[] = L"许可协议";

}  // namespace

// ---- CPngButton

HWND CPngButton::Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                        int imageId) {
    // On failure nothing is stored and no surface is built.
    if (CreateSized(parent, rect, name, style, exStyle, ctrlId, ImageParam(imageId)) == nullptr) return nullptr;
    m_nImageId = imageId;
    m_nCtrlId = ctrlId;
    BuildSurfaces();
    // Fields are size, flags, tracked window and a hover time of 1 ms, so WM_MOUSEHOVER follows
    // almost as soon as the mouse stops; WM_MOUSEMOVE re-arms it because tracking ends once it
    // fires.
    m_tme = TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m_hWnd, 1};
    m_nState = 0;
    return m_hWnd;
}

void CPngButton::BuildSurfaces() {
    // The surfaces are white before blending, so fully transparent strip pixels stay key white and
    // vanish under the keyed copy.
    if (!CreateSurfaces(m_hBitmap, m_hMemDC, 2, true)) return;
    DecodedImage strip;
    LoadPngResource(&strip, m_nImageId, L"PNG");
    if (strip.IsNull()) return;
    // Key-safe premultiplication keeps image pixels meant to show from landing on the key colour;
    // the screen test sees a white pixel come out as RGB(255, 255, 254).
    PremultiplyAlphaKeySafe(strip);
    // Frame 0 is taken from strip x 0 and frame 1 from x = m_nWidth; for a 14-wide button frame 1
    // is strip columns 14 to 27.
    BlendImage(strip, m_hMemDC[0].get(), 0, 0, m_nWidth, m_nHeight, 0, 0);
    BlendImage(strip, m_hMemDC[1].get(), 0, 0, m_nWidth, m_nHeight, m_nWidth, 0);
}

void CPngButton::SetState(int state) {
    m_nState = state;
    // Any nonzero state selects surface 1.
    PaintSurface(m_hMemDC[m_nState != 0 ? 1 : 0].get(), Copy::Keyed);
}

bool CPngButton::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_PAINT:
            // PaintSurface's BeginPaint validates the update region, so the WM_PAINT is not sent
            // again.
            PaintSurface(m_hMemDC[m_nState != 0 ? 1 : 0].get(), Copy::Keyed);
            return true;
        case WM_MOUSEMOVE:
            ShowHandCursor();
            ::TrackMouseEvent(&m_tme);
            return true;
        case WM_MOUSEHOVER:
            SetState(1);
            return true;
        // Leaving and pressing both show frame 0.
        case WM_MOUSELEAVE:
        case WM_LBUTTONDOWN:
            SetState(0);
            return true;
        // The release shows the hot frame and only then posts the click to the parent.
        case WM_LBUTTONUP:
            SetState(1);
            NotifyParent(m_nCtrlId);
            return true;
        default:
            return false;
    }
}

// ---- CCheckButton

HWND CCheckButton::Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                          const wchar_t* label) {
    // The label is passed as the creation parameter, which takes a non-const pointer.
    if (CreateSized(parent, rect, name, style, exStyle, ctrlId, const_cast<wchar_t*>(label)) == nullptr) return nullptr;
    m_nCtrlId = ctrlId;
    BuildSurfaces(label);
    // Set after the surfaces are built, so the first paint shows surface 1, the ticked box.
    m_nChecked = 1;
    return m_hWnd;
}

void CCheckButton::BuildSurfaces(const wchar_t* label) {
    if (!CreateSurfaces(m_hBitmap, m_hMemDC, 2, true)) return;
    {
        DecodedImage box;
        // The unticked box is taken from PNG 208 at x 0 and the ticked one from x 13, each drawn
        // 13 x 13 at (0, 1).
        LoadPngResource(&box, 208, L"PNG");
        BlendImage(box, m_hMemDC[0].get(), 0, 1, 13, 13, 0, 0);
        BlendImage(box, m_hMemDC[1].get(), 0, 1, 13, 13, 13, 0);
    }
    // Without a label the surfaces show the box alone.
    if (label == nullptr) return;
    UniqueFont font = CreateSkinFont(SkinFont::Label);
    const int length = static_cast<int>(std::wcslen(label));
    // The label goes 17 pixels in, 4 past the box; a new memory context draws opaque black text on
    // a white background, so the space around the letters stays key white.
    for (UniqueDC& dc : m_hMemDC) {
        SelectedObject selected(dc.get(), font.get());
        ::TextOutW(dc.get(), 17, 0, label, length);
    }
}

bool CCheckButton::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_PAINT:
            PaintSurface(m_hMemDC[m_nChecked != 0 ? 1 : 0].get(), Copy::Keyed);
            return true;
        case WM_MOUSEMOVE:
            ShowHandCursor();
            return true;
        case WM_LBUTTONUP:
            // Toggles 1 to 0 and 0 to 1, and folds other values a page may have written, e.g. 2
            // gives 1 and 3 gives 0.
            m_nChecked = 1 - (m_nChecked % 2);
            PaintSurface(m_hMemDC[m_nChecked != 0 ? 1 : 0].get(), Copy::Keyed);
            NotifyParent(m_nCtrlId);
            return true;
        default:
            return false;
    }
}

// ---- CTextButton

HWND CTextButton::Create(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, int ctrlId,
                         const wchar_t*) {
    // The label argument is not used; the caption drawn is always kAgreementCaption.
    if (CreateSized(parent, rect, name, style, exStyle, ctrlId, nullptr) == nullptr) return nullptr;
    m_nCtrlId = ctrlId;
    BuildSurfaces();
    return m_hWnd;
}

void CTextButton::BuildSurfaces() {
    if (!CreateSurfaces(m_hBitmap, m_hMemDC, 1, true)) return;
    UniqueFont font = CreateSkinFont(SkinFont::Link);
    HDC dc = m_hMemDC[0].get();
    SelectedObject selected(dc, font.get());
    ::SetTextColor(dc, ColourRef(SkinColour::LinkBlue));
    ::TextOutW(dc, 0, 0, kAgreementCaption, static_cast<int>(std::wcslen(kAgreementCaption)));
}

bool CTextButton::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_PAINT:
        // A press repaints the only surface, so the link looks the same while held.
        case WM_LBUTTONDOWN:
            PaintSurface(m_hMemDC[0].get(), Copy::Keyed);
            return true;
        case WM_MOUSEMOVE:
            ShowHandCursor();
            return true;
        case WM_LBUTTONUP:
            PaintSurface(m_hMemDC[0].get(), Copy::Keyed);
            NotifyParent(m_nCtrlId);
            return true;
        default:
            return false;
    }
}
