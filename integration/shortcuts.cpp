/*
 * Creates the product's shortcuts: the Quick Launch and pinned taskbar links, the common desktop
 * link, the Start menu group, and the icon-animation command. Paths are built in UTF-16 from the
 * code-page-936 InstallDir and manifest names, through GetSpecialFolderPath and JoinPath. Each
 * function returns without effect when a name or path does not fit. CreateQuickLaunchAndPin wraps
 * its shell work in ComScope objects; the other functions create none.
 */
#include "integration/shortcuts.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "core/file_ops.h"
#include "core/install_state.h"
#include "core/manifest.h"
#include "integration/shortcut_rules.h"
#include "platform/file_system.h"
#include "platform/system.h"

namespace {

// Names are converted into at most 100 units, paths into 260.
using WideName = WideText<100>;

// The shell verb runs hidden and its result is ignored.
void ApplyVerb(const wchar_t* verb, const wchar_t* file) {
    ::ShellExecuteW(nullptr, verb, file, nullptr, nullptr, SW_HIDE);
}

// folder "\" parts...; false when it does not fit.
bool JoinPath(WidePath& out, std::wstring_view folder, std::initializer_list<std::wstring_view> parts) {
    // An empty folder is refused, so a special folder that could not be found never yields a
    // root-relative path.
    if (folder.empty() || !out.Assign(folder)) return false;
    for (std::wstring_view part : parts) {
        if (!out.Append(part)) return false;
    }
    return true;
}

// InstallDir followed by a file name of the product.
bool ProductFile(WidePath& out, std::wstring_view fileName) {
    WidePath dir;
    return Cp936ToWide(InstallDir.view(), dir) && JoinPath(out, dir.view(), {L"\\", fileName});
}

class ComScope {
public:
    // CoUninitialize runs only when CoInitialize succeeded, which includes S_FALSE on a thread
    // that was already initialized.
    ComScope() : initialized_(SUCCEEDED(::CoInitialize(nullptr))) {}
    ~ComScope() {
        if (initialized_) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool initialized_;
};

}  // namespace

WidePath GetSpecialFolderPath(int csidl) {
    WidePath path;
    PIDLIST_ABSOLUTE item = nullptr;
    // On failure the path stays empty, which JoinPath later refuses.
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, csidl, &item))) return path;
    const BOOL found = ::SHGetPathFromIDListW(item, path.data());
    ::CoTaskMemFree(item);
    if (!found) {
        path.Clear();
        return path;
    }
    // Here CSIDL_APPDATA is only asked for Quick Launch, so the path is extended to that folder; a
    // result too long to extend is cleared.
    if (csidl == CSIDL_APPDATA && !path.Append(L"\\Microsoft\\Internet Explorer\\Quick Launch")) path.Clear();
    return path;
}

void CreateQuickLaunchAndPin() {
    WidePath product;
    WideName shortcutName;
    if (!ProductFile(product, L"pellar.exe") || !Cp936ToWide(Manifest.ShortcutName, shortcutName)) return;
    const std::wstring_view name = shortcutName.view();
    {
        ComScope com;
        const WidePath quickLaunch = GetSpecialFolderPath(CSIDL_APPDATA);
        WidePath quickLink;
        WidePath pinnedLink;
        if (JoinPath(quickLink, quickLaunch.view(), {L"\\", name, L".lnk"}) &&
            JoinPath(pinnedLink, quickLaunch.view(), {L"\\User Pinned\\TaskBar\\", name, L".lnk"})) {
            // Unpin and remove the earlier shortcuts, so the taskbar ends with one entry.
            if (PathExists(quickLink.c_str())) {
                // The pinned link is unpinned only when a Quick Launch link existed. A stale
                // pinned link on its own is not unpinned, but it is still deleted below.
                ApplyVerb(L"taskbarunpin", quickLink.c_str());
                ::DeleteFileW(quickLink.c_str());
                if (PathExists(pinnedLink.c_str())) {
                    ApplyVerb(L"taskbarunpin", pinnedLink.c_str());
                    ::DeleteFileW(pinnedLink.c_str());
                }
            }
            CreateShortcutFile(product.c_str(), quickLink.c_str());
            // The pin verb is applied to the freshly created Quick Launch link.
            ApplyVerb(L"taskbarpin", quickLink.c_str());
            // The pinned entry becomes this program's own shortcut file.
            ::DeleteFileW(pinnedLink.c_str());
            // Replacing the file leaves the pinned entry as a link written by CreateShortcutFile
            // that points at the product.
            CreateShortcutFile(product.c_str(), pinnedLink.c_str());
        }
    }
    // A second ComScope covers the desktop link, after the first was released at the end of the
    // block above.
    ComScope com;
    const WidePath desktop = GetSpecialFolderPath(CSIDL_COMMON_DESKTOPDIRECTORY);
    WidePath desktopLink;
    if (JoinPath(desktopLink, desktop.view(), {L"\\", name, L".lnk"})) {
        ::DeleteFileW(desktopLink.c_str());
        CreateShortcutFile(product.c_str(), desktopLink.c_str());
    }
}

void StartIconAnimation() {
    IconCommand command;
    // Sized in units to match the command's byte capacity. Each code-page-936 character takes at
    // least one byte and at most one UTF-16 unit.
    WideText<IconCommand::kCapacity> wide;
    if (BuildIconCommand(InstallDir.view(), Is64BitSystem(), Manifest.ShortcutName, command) &&
        Cp936ToWide(command.view(), wide)) {
        RunCommand(wide.c_str());
    }
}

void CreateStartMenuShortcuts() {
    const WidePath programs = GetSpecialFolderPath(CSIDL_COMMON_PROGRAMS);
    WideName registeredName;
    WideName shortcutName;
    WidePath group;
    // A Programs folder that could not be found leaves programs empty, and JoinPath then stops the
    // whole step.
    if (!Cp936ToWide(Manifest.RegisteredName, registeredName) || !Cp936ToWide(Manifest.ShortcutName, shortcutName) ||
        !JoinPath(group, programs.view(), {L"\\", registeredName.view()})) {
        return;
    }
    ::CreateDirectoryW(group.c_str(), nullptr);

    WideName uninstaller;
    WidePath productLink;
    WidePath repairLink;
    WidePath uninstallLink;
    // All three link paths must fit before any link is created.
    const bool named = Cp936ToWide(Manifest.UninstallerName, uninstaller) &&
                       JoinPath(productLink, group.view(), {L"\\", shortcutName.view(), L".lnk"}) &&
                       JoinPath(repairLink, group.view(), {L"\\修复LSP.lnk"}) &&
                       JoinPath(uninstallLink, group.view(), {L"\\卸载 ", registeredName.view(), L".lnk"});
    if (!named) return;
    // Each entry pairs a file in InstallDir with the link that points to it. link refers to the
    // WidePaths above, so the table must not outlive them.
    const struct {
        std::wstring_view targetFile;
        const WidePath& link;
    } links[] = {
        {L"pellar.exe", productLink},
        {L"LspRestore.exe", repairLink},
        {uninstaller.view(), uninstallLink},
    };
    for (const auto& link : links) {
        WidePath target;
        // A target name that does not fit skips only that one link.
        if (ProductFile(target, link.targetFile)) CreateShortcutFile(target.c_str(), link.link.c_str());
    }
}
