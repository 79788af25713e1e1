// The product's main program, as far as the installer meets it: it records
// its run, then shows a small window that marks itself and its child window
// with the product's window properties (each holds the window's own handle),
// and ends when the window is closed.
#include <windows.h>

#include "product/journal.h"

namespace {

constexpr const wchar_t* kMainMarker = L"{625922BE-A44B-40a8-B944-805C674807A5}";
constexpr const wchar_t* kChildMarker = L"{FEB89833-9EB9-4240-9647-A0FA64524977}";

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        ::DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        ::RemovePropW(window, kMainMarker);
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    AppendToJournal(L"pellar");

    WNDCLASSW wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"PellarMain";
    if (!::RegisterClassW(&wc)) return 1;

    HWND main = ::CreateWindowExW(0, L"PellarMain", L"Pellar", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                                  200, nullptr, nullptr, instance, nullptr);
    if (main == nullptr) return 1;  // no desktop to show a window on
    ::SetPropW(main, kMainMarker, main);
    HWND child = ::CreateWindowExW(0, L"STATIC", L"Pellar", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, main, nullptr,
                                   instance, nullptr);
    if (child != nullptr) ::SetPropW(child, kChildMarker, child);
    ::ShowWindow(main, show);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
