// How the process runs, decided from its UTF-16 argument vector and the
// package flags. Element 0 of the arguments is the program path.
#pragma once

#include <span>
#include <string_view>

struct RunPlan {
    enum class Mode { Silent, Interactive };
    Mode mode;
    int rule;                  // which rule of the table decided (1 to 5)
    bool directoryArgument;    // the install directory is argument 3
    bool startEventFirst;      // the start event goes out before the default directory is expanded
    bool launchProduct;        // start the installed product after a silent install
};

// "/verysilent" or "/s", in any case.
bool IsSilentSwitch(std::u16string_view arg);

// Standard decimal conversion: leading blanks, optional sign, digits up to the
// first other character; no digits yields 0. Saturates instead of overflowing.
int ParseDecimal(std::u16string_view text);

RunPlan ChooseRunMode(std::span<const std::u16string_view> args, bool silentOnly, bool launchAfterInstall);
