/*
 * Decides how the installer runs from its argument vector and two package flags. ChooseRunMode
 * checks the second argument with IsSilentSwitch, which matches two switches in any case. It then
 * tries five rules in order, and the first that matches decides. When five arguments are given,
 * the launch choice comes from the fifth through ParseDecimal, a saturating decimal conversion.
 */
#include "core/run_mode.h"

#include <climits>

namespace {

// lowerB must already be lower case. Only ASCII A to Z in a is folded, so every other character
// must match exactly.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t c = a[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != lowerB[i]) return false;
    }
    return true;
}

bool IsBlankChar(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

bool IsSilentSwitch(std::u16string_view arg) {
    return EqualsIgnoringAsciiCase(arg, u"/verysilent") || EqualsIgnoringAsciiCase(arg, u"/s");
}

int ParseDecimal(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlankChar(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        // Clamping at INT_MAX + 1 keeps the long long from overflowing on long digit runs, and
        // still lets "-2147483648" reach INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    // Example: "-2147483648" leaves value at 2147483648, which is above INT_MAX, so the result is
    // INT_MIN. "99999999999" clamps to 2147483648 and returns INT_MAX.
    if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

RunPlan ChooseRunMode(std::span<const std::u16string_view> args, bool silentOnly, bool launchAfterInstall) {
    const std::size_t count = args.size();
    const bool silentSwitch = count > 1 && IsSilentSwitch(args[1]);
    using Mode = RunPlan::Mode;
    // Order matters. With the switch, five arguments read the launch choice from argument 4 (only
    // "1" launches) and four arguments use the package flag. silentOnly without the switch still
    // runs silently, but takes no directory argument.
    if (count == 5 && silentSwitch) return {Mode::Silent, 1, true, true, ParseDecimal(args[4]) == 1};
    if (count == 4 && silentSwitch) return {Mode::Silent, 2, true, true, launchAfterInstall};
    if (silentOnly) return {Mode::Silent, 3, false, true, launchAfterInstall};
    if (silentSwitch) return {Mode::Silent, 4, false, false, launchAfterInstall};
    return {Mode::Interactive, 5, false, false, false};
}
