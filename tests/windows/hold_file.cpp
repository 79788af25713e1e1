// hold_file PATH MARKER: opens PATH for writing without sharing, creates the
// file MARKER to say so, and keeps PATH open until MARKER is deleted (at most
// two minutes).
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    HANDLE file = ::CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    HANDLE marker = ::CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE) return 1;
    ::CloseHandle(marker);
    for (int i = 0; i < 1200 && ::GetFileAttributesW(argv[2]) != INVALID_FILE_ATTRIBUTES; ++i) ::Sleep(100);
    ::CloseHandle(file);
    return 0;
}
