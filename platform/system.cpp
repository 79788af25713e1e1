/*
 * Reads environment variables, the current folder and registry facts through the wide APIs,
 * returning texts in code page 936, as a 32-bit process would see them.
 */
#include "platform/system.h"

#include <cwchar>

#include "platform/codepage.h"
#include "platform/handles.h"

bool ReadEnvironment(const char* name, Cp936Path& value) {
    WideText<64> wideName;
    // A name that does not fit the 64-unit buffer fails rather than being cut.
    if (!Cp936ToWide(name, wideName)) return false;
#ifdef _WIN64
    // A 32-bit process on 64-bit Windows sees the x86 program folders here.
    if (::_wcsicmp(wideName.c_str(), L"ProgramFiles") == 0) wideName.Assign(L"ProgramFiles(x86)");
    if (::_wcsicmp(wideName.c_str(), L"CommonProgramFiles") == 0) wideName.Assign(L"CommonProgramFiles(x86)");
#endif
    WidePath wide;
    const DWORD n = ::GetEnvironmentVariableW(wideName.c_str(), wide.data(), WidePath::kCapacity);
    // A return of 0 means the variable is missing or empty. A return of capacity or more is the
    // size needed, so a value that is too long fails instead of being truncated.
    if (n == 0 || n >= WidePath::kCapacity) return false;
    return WideToCp936(wide.c_str(), value);
}

Cp936Path CurrentDirectory() {
    WidePath wide;
    Cp936Path narrow;
    const DWORD n = ::GetCurrentDirectoryW(WidePath::kCapacity, wide.data());
    // On any failure, narrow stays empty.
    if (n > 0 && n < WidePath::kCapacity) WideToCp936(wide.c_str(), narrow);
    return narrow;
}

bool MachineKeyExists(const wchar_t* subKey) {
    UniqueKey key;
    // Only the open is tested; the key closes when its owner leaves scope.
    return ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, KEY_READ | kRegistryView, key.receive()) == ERROR_SUCCESS;
}

bool Is64BitSystem() {
#ifdef _WIN64
    return true;
#else
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    // IsWow64Process is looked up at run time; where it is absent, the system counts as 32-bit.
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return false;
    const auto isWow64 =
        reinterpret_cast<IsWow64ProcessFn>(reinterpret_cast<void*>(::GetProcAddress(kernel, "IsWow64Process")));
    BOOL wow64 = FALSE;
    // A failed call also counts as 32-bit.
    return isWow64 != nullptr && isWow64(::GetCurrentProcess(), &wow64) && wow64;
#endif
}
