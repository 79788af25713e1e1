/*
 * Carries out the last integration steps, which rely on the product's files in the install folder.
 * WriteChannelFile takes the channel id from the installer's own file name, encodes it with an
 * export of enc.dll, and writes the result to config\subSalesID.txt. RunAddonOffers gets an
 * ordered action list from PlanAddonOffers. For each action it either runs the offer's command
 * from the install folder, or sends a declined event through SendUsageEvent under its own temp
 * prefix.
 */
#include "integration/channel.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "core/file_ops.h"
#include "core/install_paths.h"
#include "core/install_state.h"
#include "core/manifest.h"
#include "core/usage_events.h"
#include "integration/channel_rules.h"
#include "platform/codepage.h"
#include "platform/handles.h"
#include "platform/file_system.h"

namespace {

// Temporary-file prefix of the reporter copies made for declined offers.
constexpr const wchar_t* kAddonCopyPrefix = L"pao";

// The product library's encoder: output, in/out output length, channel id,
// its length, then two constants (1 and 0). Returns 0 on success.
using EncodeFn = std::int32_t(__cdecl*)(char* output, std::int32_t* outputLength, const char* input,
                                        std::int32_t inputLength, std::int32_t mode, std::int32_t flags);
// Size of the encoder's output buffer, which is also passed in as the available length.
constexpr std::int32_t kEncodedBytes = 500;

}  // namespace

bool WriteChannelFile(const wchar_t* registrationDir) {
    WidePath modulePath;
    Cp936Path installer;
    const DWORD n = ::GetModuleFileNameW(nullptr, modulePath.data(), WidePath::kCapacity);
    // The path is converted to code page 936 because ExtractChannelId scans it for separators in
    // that encoding.
    if (n == 0 || n >= WidePath::kCapacity || !WideToCp936(modulePath.c_str(), installer)) return false;
    ChannelId id;
    if (!ExtractChannelId(installer.view(), id)) return false;

    WidePath configDir;
    WidePath channelFile;
    WidePath library;
    if (!configDir.Assign(registrationDir) || !configDir.Append(L"\\config") ||
        !channelFile.Assign(configDir.view()) || !channelFile.Append(L"\\subSalesID.txt") ||
        !library.Assign(registrationDir) || !library.Append(L"\\enc.dll")) {
        return false;
    }
    // A failed CreateDirectoryW is not checked here. It only shows up later as a file that cannot
    // be created.
    if (!IsFolder(configDir.c_str())) ::CreateDirectoryW(configDir.c_str(), nullptr);

    // Loaded by its full path; it stays loaded until the process ends.
    const HMODULE module = ::LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) return false;
    const auto encode =
        reinterpret_cast<EncodeFn>(reinterpret_cast<void*>(::GetProcAddress(module, "pellar_encode")));
    if (encode == nullptr) return false;

    char output[kEncodedBytes] = {};
    std::int32_t outputLength = kEncodedBytes;
    // outputLength goes in as the buffer size and comes back as the encoded length. Any nonzero
    // result returns false before the file is created.
    if (encode(output, &outputLength, id.c_str(), static_cast<std::int32_t>(id.size()), 1, 0) != 0) return false;

    UniqueFile file(::CreateFileW(channelFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    // If the file cannot be created, or the encoding starts with a zero byte, nothing is written,
    // but the function still returns true.
    if (file && output[0] != 0) {
        // The reported length is trusted only within the buffer.
        const std::size_t length = static_cast<std::size_t>(std::clamp(outputLength, 0, kEncodedBytes));
        WriteInTextMode(file.get(), std::string_view(output, length));
    }
    return true;
}

void RunAddonOffers() {
    // The whole plan is fixed before any command runs, so the manifest's slot order is the order
    // of execution.
    const AddonPlan plan = PlanAddonOffers(InstallOptions.AddonSelected, InstallOptions.AddonOfferCount);
    Cp936Path dir;
    // The install folder gets a trailing backslash before offer commands are built from it.
    if (!dir.Assign(InstallDir.view()) || !dir.Append('\\')) return;
    for (std::size_t i = 0; i < plan.Count; ++i) {
        const AddonOffer& offer = Manifest.AddonOffers[plan.Actions[i].Slot];
        // An offer with no command or identifier, or whose text does not fit, is skipped without
        // any report.
        if (plan.Actions[i].What == AddonAction::RunCommand) {
            FixedText<1200> command;
            if (offer.Command != nullptr && BuildInstalledCommand(dir.view(), offer.Command, command)) {
                RunCommandCp936(command.view());
            }
        } else {
            FixedText<1000> event;
            // Example: identifier "abc" gives the event text "abc canceladdsoftware".
            if (offer.Identifier != nullptr && event.Assign(offer.Identifier) && event.Append(" canceladdsoftware")) {
                SendUsageEvent(event.view(), kAddonCopyPrefix);
            }
        }
    }
}
