#include "integration/cleanup.h"

#include <windows.h>
#include <shlobj.h>

#include "core/install_state.h"
#include "integration/registry_values.h"
#include "integration/shortcuts.h"
#include "integration/uninstall_layout.h"
#include "platform/file_system.h"
#include "platform/handles.h"
#include "platform/system.h"

namespace {

// Deletes folder\name<suffix> when name is a plain file name; names read from
// the install folder never reach outside the desktop.
void DeleteNamedFile(std::wstring_view folder, std::wstring_view name, std::wstring_view suffix) {
    if (!IsPlainEntryName(name)) return;
    WidePath path;
    if (path.Assign(folder) && path.Append(L'\\') && path.Append(name) && path.Append(suffix)) {
        ::DeleteFileW(path.c_str());
    }
}

}  // namespace

bool ReadOldUninstallHeader(const wchar_t* folder, OldUninstallHeader& header) {
    header = {};
    WidePath innoLog;
    WidePath ownData;
    if (!innoLog.Assign(folder) || !innoLog.Append(L"\\unins000.dat") || !ownData.Assign(folder) ||
        !ownData.Append(L"\\uninstall.dat")) {
        return false;
    }
    const wchar_t* chosen = PathExists(innoLog.c_str()) ? innoLog.c_str()
                            : PathExists(ownData.c_str()) ? ownData.c_str()
                                                          : nullptr;
    if (chosen == nullptr) return false;

    char bytes[kUninstallHeaderBytes] = {};
    DWORD read = 0;
    {
        UniqueFile file(::CreateFileW(chosen, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) ::ReadFile(file.get(), bytes, sizeof bytes, &read, nullptr);
    }
    const OldInstallHeader fields = ParseOldInstallHeader(std::span<const char>(bytes, read));
    // A field that does not convert within its units stays empty.
    Cp936ToWide(fields.ShortcutFile.view(), header.ShortcutFile);
    Cp936ToWide(fields.Name.view(), header.Name);
    return true;
}

void RemoveOldShortcuts() {
    WidePath folder;
    OldUninstallHeader header;
    if (!Cp936ToWide(InstallDir.view(), folder) || !ReadOldUninstallHeader(folder.c_str(), header)) return;
    const WidePath desktop = GetSpecialFolderPath(CSIDL_COMMON_DESKTOPDIRECTORY);
    if (desktop.empty()) return;
    // An Inno Setup log starts with its identification text, not a file name.
    if (!header.ShortcutFile.view().starts_with(L"Inno")) {
        DeleteNamedFile(desktop.view(), header.ShortcutFile.view(), L"");
    }
    DeleteNamedFile(desktop.view(), header.Name.view(), L".lnk");
}

void RemoveOldRegistration(const wchar_t* registrationDir) {
    OldUninstallHeader header;
    if (ReadOldUninstallHeader(registrationDir, header)) DeleteUninstallKeys(header.Name.c_str());
}

void DeleteUninstallKeys(const wchar_t* name) {
    // An empty name would be the uninstall list itself, a "\" would reach
    // another program's subkey.
    if (!IsPlainEntryName(name)) return;
    WidePath prefix;
    if (!Cp936ToWide(kUninstallKeyPrefix, prefix)) return;
    for (const wchar_t* suffix : {L"", L"_is1"}) {
        WidePath key;
        if (key.Assign(prefix.view()) && key.Append(name) && key.Append(suffix)) {
            ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), kRegistryView, 0);
        }
    }
}
