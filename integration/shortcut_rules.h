// Names and commands of the shortcut step. No system calls.
#pragma once

#include <string_view>

#include "core/fixed_text.h"

// The icon tool command is built in 310 bytes.
using IconCommand = FixedText<310>;

// "<installDir>\ZOVuzaz.exe" (or ZOVuzaz64.exe) in double quotation marks,
// " -install_pellar_icon_animation " and the shortcut name. installDir has
// "\" separators and no trailing separator. False when it does not fit.
bool BuildIconCommand(std::string_view installDir, bool sixtyFourBit, std::string_view shortcutName,
                      IconCommand& out);
