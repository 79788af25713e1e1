// Shortcuts and the taskbar pin: Quick Launch, the pinned taskbar entry and
// the common desktop (when the user keeps the shortcut option), and the
// start-menu group with the product, repair tool and uninstaller.
#pragma once

#include "platform/codepage.h"

// The special folder's path; for CSIDL_APPDATA the Quick Launch folder inside
// it. Empty when the folder cannot be determined.
WidePath GetSpecialFolderPath(int csidl);

// Replaces the Quick Launch shortcut and its taskbar pin, then the common
// desktop shortcut. InstallDir has "\" separators, no trailing separator.
void CreateQuickLaunchAndPin();

// Runs the product's quick-launch icon tool matching the system's bitness
// and waits up to 3000 ms for it.
void StartIconAnimation();

// Creates the start-menu group with its three shortcuts.
void CreateStartMenuShortcuts();
