// The few mutable globals that the entry, the pages and the install worker share.
#pragma once

#include <atomic>

#include "core/fixed_text.h"
#include "core/manifest.h"

struct InstallChoices {
    bool QuickLaunch;
    bool Autorun;
    int AddonSelected[kAddonSlots];
    int AddonOfferCount;
};

// The install directory (code page 936). Written by the entry and the pages
// before the worker starts; owned by the worker while it runs.
extern Cp936Path InstallDir;

extern InstallChoices InstallOptions;

// Set once, by the worker, as its last action; polled by the waiting thread.
extern std::atomic<bool> InstallFinished;

// Puts the globals back to the package's initial values.
void ResetInstallState();
