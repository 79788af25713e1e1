/*
 * Registers a STATIC superclass for each control class and routes its messages to C++ objects.
 * CreateBase marks its object in a thread-local slot before calling CreateWindowExW. On the first
 * message, the shared window procedure attaches that object to the window's user data. Later
 * messages are offered to HandleMessage, and any it declines go to STATIC's procedure. The link is
 * cut on WM_NCDESTROY or in the destructor, and after either only STATIC sees the window's
 * messages.
 */
#include "platform/static_window.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace {

// STATIC's own procedure, saved from GetClassInfoExW; each superclass forwards unhandled messages
// here.
WNDPROC g_staticProc = nullptr;

// The object whose window is being created on this thread: the window takes
// it over with its first message, before WM_NCCREATE and WM_CREATE.
thread_local StaticWindow* t_creating = nullptr;

// Registers the superclass once; several threads may create controls.
bool EnsureClass(const wchar_t* name, WNDPROC proc) {
    static std::mutex lock;
    static std::set<std::wstring> registered;
    std::lock_guard<std::mutex> guard(lock);
    // The set makes repeated calls cheap. ERROR_CLASS_ALREADY_EXISTS below covers a class that is
    // already registered in the process.
    if (registered.count(name) != 0) return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!::GetClassInfoExW(nullptr, L"STATIC", &wc)) return false;
    g_staticProc = wc.lpfnWndProc;
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    // The copied STATIC information may carry CS_GLOBALCLASS; clearing it keeps the class local to
    // this module.
    wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    wc.hbrBackground = nullptr;
    if (::RegisterClassExW(&wc) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    registered.insert(name);
    return true;
}

}  // namespace

StaticWindow::~StaticWindow() {
    if (m_hWnd == nullptr) return;
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

HWND StaticWindow::CreateBase(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, UINT id,
                              void* param) {
    if (m_hWnd != nullptr || !EnsureClass(WindowClassName(), &StaticWindow::WindowProc)) return nullptr;
    // Set just before creation, so the first message, sent inside CreateWindowExW, can find this
    // object. It is cleared afterwards in case no message took it.
    t_creating = this;
    HWND window = ::CreateWindowExW(exStyle, WindowClassName(), name, style != 0 ? style : kDefaultControlStyle, rect.left,
                                    rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ::GetModuleHandleW(nullptr), param);
    t_creating = nullptr;
    return window;
}

LRESULT CALLBACK StaticWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<StaticWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr && t_creating != nullptr) {
        // exchange empties the slot, so only one window takes the object.
        self = std::exchange(t_creating, nullptr);
        self->m_hWnd = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    LRESULT result = 0;
    // WM_NCDESTROY is never offered to the object, so STATIC always handles it before the link is
    // cleared below.
    if (self != nullptr && msg != WM_NCDESTROY && self->HandleMessage(msg, wParam, lParam, result)) return result;
    result = ::CallWindowProcW(g_staticProc, window, msg, wParam, lParam);
    if (msg == WM_NCDESTROY && self != nullptr) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
    }
    return result;
}
