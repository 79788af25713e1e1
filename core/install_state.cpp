#include "core/install_state.h"

Cp936Path InstallDir;
InstallChoices InstallOptions;
std::atomic<bool> InstallFinished{false};

void ResetInstallState() {
    InstallDir.Assign(Manifest.DefaultInstallDir);
    InstallOptions.QuickLaunch = Manifest.QuickLaunch;
    InstallOptions.Autorun = Manifest.Autorun;
    for (int i = 0; i < kAddonSlots; ++i) InstallOptions.AddonSelected[i] = Manifest.AddonSelected[i];
    InstallOptions.AddonOfferCount = 0;
    InstallFinished = false;
}

namespace {
// The globals hold the package defaults from the start of the process.
[[maybe_unused]] const bool kInitialised = (ResetInstallState(), true);
}  // namespace
