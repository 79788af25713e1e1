/*
 * Starts the product's reporting tool for usage events. SendUsageEvent extracts the embedded
 * reporter into a fresh temporary file, schedules that file for removal at restart, and runs it
 * with the event text. RunInstallReport runs the installed reporter once per manifest command,
 * waiting for each.
 */
#include "core/usage_events.h"

#include <windows.h>

#include "core/file_ops.h"
#include "core/install_paths.h"
#include "core/manifest.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/system.h"

namespace {
constexpr WORD kReporterResourceId = 3001;
constexpr const wchar_t* kReporterResourceType = L"EXE";
}  // namespace

void SendUsageEvent(std::string_view arguments, const wchar_t* tempPrefix) {
    WidePath tempDir;
    WidePath copy;
    const DWORD n = ::GetTempPathW(WidePath::kCapacity, tempDir.data());
    // A return of kCapacity or more is the buffer size that would be needed, so the temp path did
    // not fit.
    if (n == 0 || n >= WidePath::kCapacity) return;
    if (::GetTempFileNameW(tempDir.c_str(), tempPrefix, 0, copy.data()) == 0) return;
    ExtractResourceToFile(kReporterResourceId, kReporterResourceType, copy.c_str());
    // Each event leaves its own copy until the next restart.
    ::MoveFileExW(copy.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);

    Cp936Path narrowCopy;
    Cp936Path command;
    // The command line is built in code page 936, so the copy's path must convert. If it does not,
    // no event is sent and the copy stays until restart.
    if (!WideToCp936(copy.c_str(), narrowCopy)) return;
    if (!command.Format("\"%s\" ", narrowCopy.c_str()) || !command.Append(arguments)) return;
    RunCommandCp936(command.view());
}

void RunInstallReport(std::string_view installDir) {
    // Whether the product's machine key exists decides between the reinstall and first-install
    // command lists.
    const TextList commands =
        MachineKeyExists(L"SOFTWARE\\ostra") ? Manifest.ReinstallCommands : Manifest.FirstInstallCommands;
    for (const char* entry : commands) {
        Cp936Path command;
        WidePath wide;
        // An entry that does not fit either buffer, or does not convert, is skipped rather than
        // truncated.
        if (!BuildInstalledCommand(installDir, entry, command) || !Cp936ToWide(command.view(), wide)) continue;
        RunAndWait(wide.data(), 3000);
    }
}
