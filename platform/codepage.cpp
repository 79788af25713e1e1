#include "platform/codepage.h"

#include <windows.h>

// Wraps MultiByteToWideChar and WideCharToMultiByte for code page 936, leaving the destination
// empty on every failure.
bool Cp936ToWide(std::string_view narrow, wchar_t* dest, std::size_t capacity) {
    if (capacity == 0) return false;
    dest[0] = 0;
    if (narrow.empty()) return true;
    // One unit is held back for the terminator, because an explicit input length produces no
    // terminator in the output.
    const int n = ::MultiByteToWideChar(kCodePage936, 0, narrow.data(), static_cast<int>(narrow.size()), dest,
                                        static_cast<int>(capacity - 1));
    if (n <= 0) {
        dest[0] = 0;
        return false;
    }
    dest[n] = 0;
    return true;
}

char* WideToCp936(const wchar_t* wide, char* dest, int destSize) {
    if (wide == nullptr || dest == nullptr || destSize <= 0) return nullptr;
    dest[0] = 0;
    // Length -1 makes the converter copy the terminator too; a destination that is too small
    // yields 0.
    if (::WideCharToMultiByte(kCodePage936, 0, wide, -1, dest, destSize, nullptr, nullptr) == 0) {
        dest[0] = 0;
        return nullptr;
    }
    return dest;
}
