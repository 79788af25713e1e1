// The window layer of the skinned controls. Each control class gets a window
// class of its own that superclasses the system "STATIC" class: registered
// once per process under the control class's name, with STATIC's window
// extra bytes and no background brush. The messages a control handles go to
// its object; all others go to the STATIC window procedure.
#pragma once

#include <windows.h>

// Used when a creator passes style 0.
constexpr DWORD kDefaultControlStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

class StaticWindow {
public:
    StaticWindow() = default;
    StaticWindow(const StaticWindow&) = delete;
    StaticWindow& operator=(const StaticWindow&) = delete;
    // A window that outlives its object is detached first (from then on only
    // STATIC sees its messages) and then destroyed.
    virtual ~StaticWindow();

    // CreateWindowExW(exStyle, the class, name, style, rect, parent, child id,
    // param). rect is in the parent's client coordinates. Null on failure.
    HWND CreateBase(HWND parent, const RECT& rect, const wchar_t* name, DWORD style, DWORD exStyle, UINT id, void* param);

    HWND m_hWnd = nullptr;

protected:
    // The registered name of the control's window class.
    virtual const wchar_t* WindowClassName() const = 0;
    // Handles msg and stores its result, or returns false to pass it on.
    virtual bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
};
