/*
 * Builds the command line that starts the icon-animation tool. It picks the 64-bit executable on
 * 64-bit systems and writes to out only when the whole command fits, leaving out untouched
 * otherwise.
 */
#include "integration/shortcut_rules.h"

bool BuildIconCommand(std::string_view installDir, bool sixtyFourBit, std::string_view shortcutName,
                      IconCommand& out) {
    IconCommand command;
    if (!command.Assign("\"") || !command.Append(installDir) ||
        !command.Append(sixtyFourBit ? "\\ZOVuzaz64.exe\"" : "\\ZOVuzaz.exe\"") ||
        !command.Append(" -install_pellar_icon_animation ") || !command.Append(shortcutName)) {
        return false;
    }
    return out.Assign(command.view());
}
