// The compiled-in description of the package. Its data is generated from the
// package list file at build time, so the table and the resource script that
// carries the payload can never disagree.
#pragma once

#include <span>

constexpr int kAddonSlots = 5;

// The payload file at index i is the resource of type "IPL" with id 5000 + i.
constexpr int kPayloadResourceBase = 5000;
constexpr int PayloadResourceId(int index) { return kPayloadResourceBase + index; }

// A read-only list of code-page-936 texts (each fits a 260-byte slot).
using TextList = std::span<const char* const>;

struct AddonOffer {
    const char* Command;     // program relative to the install folder, then its arguments
    const char* Identifier;  // reported when the offer is declined
};

struct InstallManifest {
    bool QuickLaunch;                 // initial InstallOptions.QuickLaunch
    const char* DefaultInstallDir;    // "{VARIABLE}/folder" template
    const char* FolderName;
    const char* WindowTitle;
    const char* AgreementUrl;
    const char* RegisteredName;
    const char* ShortcutName;
    const char* StartEventArgs;
    const char* CancelEventArgs;
    const char* QuickEventArgs;
    bool Autorun;                     // initial InstallOptions.Autorun
    bool LaunchAfterInstall;
    const char* UninstallerName;
    const char* QuietUninstallCommand;
    TextList DeleteList;              // "/"-separated; a trailing "/" names a folder
    TextList UninstallRecords;
    TextList FirstInstallCommands;
    TextList ReinstallCommands;
    TextList Payload;                 // relative paths, "/"-separated

    // Further package settings.
    bool HideShortcutOption;
    bool HideAutorunOption;
    bool SilentOnly;
    int AddonSelected[kAddonSlots];   // initial InstallOptions.AddonSelected
    const char* AddonNames[kAddonSlots];
    AddonOffer AddonOffers[kAddonSlots];
    const char* HomePageUrl;
};

extern const InstallManifest Manifest;
