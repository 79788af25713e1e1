/*
 * Turns the command line into UTF-16 views and lets ChooseRunMode pick a silent or an interactive
 * run. A silent run sets InstallDir from the directory argument or from the expanded template,
 * sends the start usage event before or after that as the plan says, runs InstallWorker and polls
 * InstallFinished every second, then may start the product. The interactive run only sets up COM
 * and common controls and returns.
 */
#include "core/entry.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <string_view>
#include <vector>

#include "core/install_paths.h"
#include "core/install_state.h"
#include "core/install_worker.h"
#include "core/manifest.h"
#include "core/run_mode.h"
#include "core/usage_events.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/system.h"

void ExpandDefaultInstallDir() {
    const Cp936Path currentDir = CurrentDirectory();
    ExpandDirTemplate(InstallDir, ReadEnvironment, currentDir.view(), "C:\\program files\\pellar");
}

void LaunchProduct(const wchar_t* fileName) {
    InstallDir.Append('\\');
    WidePath path;
    if (!Cp936ToWide(InstallDir.view(), path) || !path.Append(fileName)) return;
    StartProcess(path.c_str(), nullptr);
}

namespace {

int RunSilent(const RunPlan& plan, const wchar_t* directoryArgument) {
    if (plan.directoryArgument) {
        Cp936Path dir;
        // A directory that does not convert ends the run with exit code 2 before any usage event
        // is sent.
        if (!WideToCp936(directoryArgument, dir)) return kExitDirectoryTooLong;
        SendUsageEvent(Manifest.StartEventArgs);
        InstallDir.Assign(dir.view());
        // Characters the conversion could not map become spaces instead of "?".
        ReplaceUnmappedChars(InstallDir.data());
    } else if (plan.startEventFirst) {
        SendUsageEvent(Manifest.StartEventArgs);
        ExpandDefaultInstallDir();
    } else {
        ExpandDefaultInstallDir();
        SendUsageEvent(Manifest.StartEventArgs);
    }
    // A silent install never registers the product to start with Windows.
    InstallOptions.Autorun = false;

    HANDLE worker = ::CreateThread(nullptr, 0, InstallWorker, nullptr, 0, nullptr);
    if (worker != nullptr) {
        ::CloseHandle(worker);
    } else {
        // Without a thread of its own the install runs here; the wait below
        // would otherwise never end.
        InstallWorker(nullptr);
    }
    while (!InstallFinished) ::Sleep(1000);

    if (plan.launchProduct) LaunchProduct(L"pellar.exe");
    // A silent run returns 1 whatever the worker did.
    return 1;
}

int RunWizard() {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The wizard pages are not part of this build: the interactive run ends here.
    ::CoUninitialize();
    return 1;
}

}  // namespace

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows arguments are UTF-16");

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    std::vector<std::u16string_view> args;
    // When CommandLineToArgvW fails, argv is null and args stays empty.
    for (int i = 0; argv != nullptr && i < argc; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));

    const RunPlan plan = ChooseRunMode(args, Manifest.SilentOnly, Manifest.LaunchAfterInstall);
    const int exitCode =
        plan.mode == RunPlan::Mode::Silent ? RunSilent(plan, plan.directoryArgument ? argv[3] : nullptr) : RunWizard();
    ::LocalFree(argv);
    return exitCode;
}
