/*
 * Starts processes with CreateProcessW and returns only the process handle; the thread handle is
 * closed at once.
 */
#include "platform/process.h"

UniqueHandle StartProcess(const wchar_t* applicationName, wchar_t* commandLine) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION info = {};
    if (!::CreateProcessW(applicationName, commandLine, nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                          nullptr, &startup, &info)) {
        return UniqueHandle();
    }
    ::CloseHandle(info.hThread);
    return UniqueHandle(info.hProcess);
}

void RunAndWait(wchar_t* commandLine, DWORD waitMs) {
    UniqueHandle process = StartProcess(nullptr, commandLine);
    // A failed start skips the wait. A timeout ends the wait but not the process, and the handle
    // closes when this returns.
    if (process) ::WaitForSingleObject(process.get(), waitMs);
}
