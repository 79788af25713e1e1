#include "core/file_ops.h"

#include <objbase.h>
#include <shlobj.h>

#include <cwchar>

#include "core/fixed_text.h"
#include "core/install_log.h"
#include "platform/codepage.h"
#include "platform/file_system.h"
#include "platform/handles.h"
#include "platform/process.h"
#include "platform/resource.h"

namespace {

// Windows refuses to recreate an existing file that is read-only, hidden or a
// system file; the check makes that rule hold whatever the account may do.
bool IsProtectedFile(const wchar_t* path) {
    const DWORD attributes = ::GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

}  // namespace

bool ExtractResourceToFile(WORD id, const wchar_t* type, const wchar_t* target) {
    if (IsProtectedFile(target)) return false;
    const ModuleResource resource(id, type);
    if (resource.found()) return resource.WriteToFile(target);
    // A payload entry without a resource installs as an empty file.
    UniqueFile empty(::CreateFileW(target, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    return empty.valid();
}

namespace {

// Creates the prefixes of path that end before each occurrence of separator.
bool CreatePrefixesBefore(const wchar_t* path, wchar_t separator, bool logFailure) {
    for (std::size_t i = 0; path[i] != 0; ++i) {
        if (path[i] != separator || i == 0) continue;
        WidePath prefix;
        if (!prefix.Assign(std::wstring_view(path, i))) return false;
        // An existing drive ("D:") reads as a folder here.
        if (IsFolder(prefix.c_str())) continue;
        if (!::CreateDirectoryW(prefix.c_str(), nullptr)) {
            const DWORD error = ::GetLastError();
            if (logFailure) LogPathError(prefix.c_str(), error);
            return false;
        }
    }
    return true;
}


}  // namespace

bool CreateDirectoryChain(const wchar_t* path) {
    return CreatePrefixesBefore(path, L'/', true) && CreatePrefixesBefore(path, L'\\', false);
}

void LogPathError(const wchar_t* path, DWORD errorCode) {
    Cp936Path narrow;
    WideToCp936(path, narrow);
    FixedText<kPathBytes + 4> prefix;
    if (prefix.Format("%s   ", narrow.c_str())) InstallLog::Append().WriteNumberLine(prefix.view(), errorCode);
}

void DeleteDirectoryTree(const wchar_t* folder) {
    WidePath prefix;
    WidePath pattern;
    if (prefix.Assign(folder) && prefix.Append(L'/') && pattern.Assign(prefix.view()) && pattern.Append(L"*.*")) {
        WIN32_FIND_DATAW entry;
        UniqueFind find(::FindFirstFileW(pattern.c_str(), &entry));
        if (find) {
            do {
                const std::wstring_view name = entry.cFileName;
                if (name == L"." || name == L"..") continue;
                WidePath child;
                if (!child.Assign(prefix.view()) || !child.Append(name)) continue;
                const DWORD attributes = entry.dwFileAttributes;
                if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                    // A junction or folder link: remove the link, keep what it points to.
                    ::RemoveDirectoryW(child.c_str());
                } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                    DeleteDirectoryTree(child.c_str());
                } else {
                    ::DeleteFileW(child.c_str());
                }
            } while (::FindNextFileW(find.get(), &entry));
        }
    }
    // The process must not hold the folder as its current folder.
    ::SetCurrentDirectoryW(L"C:");
    ::RemoveDirectoryW(folder);
}

namespace {
// Command lines are copied into a writable buffer of their own: the system
// may write into the one it is given.
constexpr std::size_t kCommandUnits = 1200;
}  // namespace

void RunCommand(const wchar_t* commandLine) {
    WideText<kCommandUnits> line;
    if (!line.Assign(commandLine)) return;
    RunAndWait(line.data(), 3000);
}

void RunCommandCp936(std::string_view commandLine) {
    if (commandLine.size() >= kCommandUnits) return;
    WideText<kCommandUnits> line;
    if (!Cp936ToWide(commandLine, line)) return;
    RunAndWait(line.data(), 1000);
}

void CreateShortcutFile(const wchar_t* target, const wchar_t* shortcutPath) {
    WidePath workingDir;
    if (!workingDir.Assign(target)) return;
    const std::wstring_view targetView = workingDir.view();
    const std::size_t slash = targetView.rfind(L'\\');
    if (slash != std::wstring_view::npos) workingDir.Truncate(slash);

    const HRESULT init = ::CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link)))) {
        link->SetPath(target);
        link->SetWorkingDirectory(workingDir.c_str());
        link->SetShowCmd(SW_SHOWNORMAL);
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            file->Save(shortcutPath, TRUE);
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(init)) ::CoUninitialize();
}

float FreeDiskMegabytes(const wchar_t* path) {
    if (path == nullptr || path[0] == 0 || path[1] == 0) return 0.0f;
    const wchar_t drive[] = {path[0], path[1], L'\\', 0};
    ULARGE_INTEGER freeBytes = {};
    if (!::GetDiskFreeSpaceExW(drive, nullptr, nullptr, &freeBytes)) return 0.0f;
    return static_cast<float>(freeBytes.HighPart) * 4096.0f + static_cast<float>(freeBytes.LowPart) / 1048576.0f;
}
