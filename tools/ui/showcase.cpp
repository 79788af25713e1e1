// Shows a 550 x 400 page painted with the skin background and every skinned
// control on it, for screenshots (tools/ui/screenshot.sh). Stays up for the
// number of milliseconds given as its argument (default 5000). Like the
// installer's pages, the page does not clip its children: it paints its
// background under them, and the keyed controls let it through.
#include <windows.h>

#include <cwchar>

#include "ui/controls/buttons.h"
#include "ui/controls/images.h"
#include "ui/skin/draw.h"
#include "ui/skin/image.h"
#include "ui/skin/vocabulary.h"

namespace {

// SS_NOTIFY lets these static-based controls receive mouse messages; the pictures and the number
// are created without it.
constexpr DWORD kClickable = kDefaultControlStyle | SS_NOTIFY;

// The bitmap is declared before the surface context, so the context is destroyed first.
struct Page {
    UniqueBitmap bitmap;
    UniqueDC surface;
    int width = 0, height = 0;

    CAlphaImage logo, notice;
    CPngButton quickInstall, minimise, close, changePath;
    CCheckButton agreement;
    CTextButton protocol;
    CNormalImage progressEnd;
    CPercentStatic percent;

    // The background, composed once from PNG 201 on the first erase.
    void Erase(HWND window, HDC dc) {
        // The surface is null until the first WM_ERASEBKGND; later erases only copy the stored
        // composition.
        if (!surface) {
            DecodedImage background;
            LoadPngResource(&background, skin_png::kBackground, L"PNG");
            width = background.width();
            height = background.height();
            // The surface takes the background image's size, not the window's, and PlainCopy
            // copies exactly that size.
            CreateSurface(dc, width, height, bitmap, surface);
            DrawImage(background, surface.get(), 0, 0, width, height);
        }
        PlainCopy(surface.get(), dc, width, height);
        (void)window;
    }

    // Must run after the page window exists, because CAlphaImage reads its position in the parent
    // at creation to pick the background under it.
    void CreateControls(HWND page) {
        logo.Create(page, {13, 13, 233, 48}, L"LOGO", 0, 0, 1000, skin_png::kLogo);
        notice.Create(page, {155, 97, 395, 170}, L"NOTICE", 0, 0, 1000, skin_png::kWelcomeBanner);
        quickInstall.Create(page, {174, 193, 378, 259}, L"PngButton", kClickable, 0, 2000, skin_png::kQuickInstall);
        minimise.Create(page, {480, 13, 510, 33}, L"minisizeButton", kClickable, 0, 2001, skin_png::kMinimise);
        close.Create(page, {510, 13, 540, 33}, L"closeButton", kClickable, 0, 2002, skin_png::kClose);
        changePath.Create(page, {435, 360, 508, 384}, L"customInstall", kClickable, 0, 2003, skin_png::kChangePathLink);
        agreement.Create(page, {16, 368, 106, 385}, L"checkButton", kClickable, 0, 2004, L"已阅读并同意");
        protocol.Create(page, {111, 368, 163, 385}, L"protocol", kClickable, 0, 2005, nullptr);
        // m_nWidth and m_nHeight are set to the rectangle's 5 x 13 (524 - 519, 354 - 341) because
        // BuildSurfaces sizes the surface from them.
        progressEnd.CreateBase(page, {519, 341, 524, 354}, L"progress", 0, 0, 1000,
                               reinterpret_cast<void*>(static_cast<INT_PTR>(skin_png::kProgressRight)));
        progressEnd.m_nImageId = skin_png::kProgressRight;
        progressEnd.m_nWidth = 5;
        progressEnd.m_nHeight = 13;
        progressEnd.BuildSurfaces();
        // Id 0 and no parameter; the control's WM_CREATE handler sizes it and builds its surface,
        // so SetPercent can draw right after.
        percent.CreateBase(page, {25, 270, 82, 310}, L"percentStatic", 0, 0, 0, nullptr);
        percent.SetPercent(42);
    }
};

// The window procedure reaches the page only through this pointer; it is set before the window is
// created so that any erase finds it.
Page* g_page = nullptr;

LRESULT CALLBACK PageProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_ERASEBKGND:
            g_page->Erase(window, reinterpret_cast<HDC>(wParam));
            // Returning nonzero tells Windows the background has been erased.
            return 1;
        // The single timer set in wmain ends the showcase: destroying the window posts the quit
        // message that stops the loop.
        case WM_TIMER:
            ::DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, msg, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The argument is parsed as base-10 milliseconds; without one the page stays up for 5000 ms.
    const UINT lifetime = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 5000;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PageProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"PellarShowcasePage";
    // Fails with exit code 1 before any window exists.
    if (::RegisterClassExW(&wc) == 0) return 1;

    // The page outlives the message loop, so the surfaces its controls hold stay valid while
    // messages are dispatched.
    Page page;
    g_page = &page;
    HWND window = ::CreateWindowExW(0, wc.lpszClassName, L"Pellar showcase", WS_POPUP, 0, 0, 550, 400,
                                    nullptr, nullptr, wc.hInstance, nullptr);
    if (window == nullptr) return 1;
    // Controls are created before ShowWindow so that the first paint already has them.
    page.CreateControls(window);
    ::ShowWindow(window, SW_SHOW);
    ::SetTimer(window, 1, lifetime, nullptr);
    MSG msg;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; testing for > 0 stops the loop on both.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
