#include "core/install_worker.h"

#include "core/file_ops.h"
#include "core/install_paths.h"
#include "core/install_state.h"
#include "core/manifest.h"
#include "core/usage_events.h"
#include "integration/channel.h"
#include "integration/cleanup.h"
#include "integration/registry.h"
#include "integration/shortcuts.h"
#include "platform/codepage.h"
#include "platform/file_system.h"

namespace {

void RemoveLeftovers() {
    for (const char* entry : Manifest.DeleteList) {
        Cp936Path path;
        WidePath wide;
        if (!JoinRelative(InstallDir.view(), entry, path) || !Cp936ToWide(path.view(), wide)) continue;
        const std::string_view name = entry;
        if (name.ends_with('/')) {
            if (!PathExists(wide.c_str())) continue;
            wide.Truncate(wide.size() - 1);  // the folder itself, without its trailing "/"
            DeleteDirectoryTree(wide.c_str());
        } else {
            ::DeleteFileW(wide.c_str());
        }
    }
}

void ExtractPayload() {
    for (int i = 0; i < static_cast<int>(Manifest.Payload.size()); ++i) {
        Cp936Path target;
        WidePath wide;
        if (!JoinRelative(InstallDir.view(), Manifest.Payload[i], target) || !Cp936ToWide(target.view(), wide)) {
            continue;
        }
        CreateDirectoryChain(wide.c_str());
        ExtractResourceToFile(static_cast<WORD>(PayloadResourceId(i)), L"IPL", wide.c_str());
    }
}

}  // namespace

DWORD WINAPI InstallWorker(LPVOID) {
    TrimTrailingSpaces(InstallDir);
    if (!IsBlank(InstallDir.view())) {
        // The earlier installation's names are read from the folder as given.
        RemoveOldShortcuts();

        // "/" separators with a trailing "/" for removing and extracting; the
        // "\" copy, as UTF-16, is the registration directory.
        Cp936Path backslashDir;
        ToExtractionForm(InstallDir, backslashDir);
        // Should it not convert, the steps that take it are skipped: an empty
        // one would put their files at the root of the current drive.
        WidePath registrationDir;
        const bool haveRegistrationDir = Cp936ToWide(backslashDir.view(), registrationDir);
        if (haveRegistrationDir) RemoveOldRegistration(registrationDir.c_str());

        RemoveLeftovers();
        ::Sleep(1000);
        ExtractPayload();
        RunInstallReport(InstallDir.view());

        ToRegistrationForm(InstallDir);
        if (haveRegistrationDir) WriteUninstallData(registrationDir.c_str());
        if (InstallOptions.QuickLaunch) {
            CreateQuickLaunchAndPin();
            StartIconAnimation();
        }
        CreateStartMenuShortcuts();
        RegisterProduct();
        if (haveRegistrationDir) WriteChannelFile(registrationDir.c_str());
        RunAddonOffers();
    }
    InstallFinished = true;
    return 0;
}
