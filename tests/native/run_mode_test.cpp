/*
 * Tests how the installer reads its command line. ChooseRunMode returns interactive or silent
 * mode, the number of the rule that matched, whether an argument names the install directory,
 * whether the product launches afterwards and whether the start event comes first. ParseDecimal
 * reads a number with leading blanks and a sign, stopping at the first non-digit, and clamps
 * values to the int range.
 */
#include "core/run_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line, with the program as the first argument, the package's silent-only setting, and
// the expected plan fields.
struct Case {
    std::vector<std::u16string_view> args;
    bool silentOnly;
    RunPlan::Mode mode;
    int rule;
    bool directoryArgument;
    bool launch;
};

TEST(RunMode, TableOfCommandLines) {
    using M = RunPlan::Mode;
    // Any case of /s or /verysilent counts as the silent switch, while -s, /silent and a bare s do
    // not. The fourth argument after the program is read as a number, so 01 launches and yes
    // counts as zero. A silent-only package without the switch uses rule 3.
    const Case cases[] = {
        {{u"setup.exe"}, false, M::Interactive, 5, false, false},
        {{u"setup.exe", u"/s"}, false, M::Silent, 4, false, true},
        {{u"setup.exe", u"/S"}, false, M::Silent, 4, false, true},
        {{u"setup.exe", u"/VERYSILENT"}, false, M::Silent, 4, false, true},
        {{u"setup.exe", u"/VerySilent", u"x"}, false, M::Silent, 4, false, true},
        {{u"setup.exe", u"-s"}, false, M::Interactive, 5, false, false},
        {{u"setup.exe", u"/silent"}, false, M::Interactive, 5, false, false},
        {{u"setup.exe", u"s"}, false, M::Interactive, 5, false, false},
        // Exactly three or four arguments after the program: argument 3 is the directory.
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P", u"1"}, false, M::Silent, 1, true, true},
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P", u"01"}, false, M::Silent, 1, true, true},
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P", u"0"}, false, M::Silent, 1, true, false},
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P", u"yes"}, false, M::Silent, 1, true, false},
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P", u"no"}, false, M::Silent, 1, true, false},
        {{u"setup.exe", u"/s", u"x", u"D:\\Games\\P"}, false, M::Silent, 2, true, true},
        // Four or more arguments after the switch: the default directory.
        {{u"setup.exe", u"/s", u"x", u"D:\\P", u"1", u"more"}, false, M::Silent, 4, false, true},
        // Without a silent switch the directory forms do not apply.
        {{u"setup.exe", u"/x", u"x", u"D:\\P", u"1"}, false, M::Interactive, 5, false, false},
        {{u"setup.exe", u"/x"}, true, M::Silent, 3, false, true},
        {{u"setup.exe", u"/s", u"x", u"D:\\P", u"0"}, true, M::Silent, 1, true, false},
    };
    for (const Case& c : cases) {
        // True is the package's launch setting; the next test shows the rule 2 form taking its
        // launch choice from it.
        const RunPlan plan = ChooseRunMode(c.args, c.silentOnly, true);
        std::string label;
        // The arguments are narrowed one unit at a time for the failure message, which is enough
        // for the ASCII arguments used here.
        for (auto a : c.args) label += std::string(a.begin(), a.end()) + " ";
        EXPECT_EQ(plan.mode, c.mode) << label;
        EXPECT_EQ(plan.rule, c.rule) << label;
        EXPECT_EQ(plan.directoryArgument, c.directoryArgument) << label;
        EXPECT_EQ(plan.launchProduct, c.launch) << label;
    }
}

TEST(RunMode, ThreeArgumentFormFollowsThePackageFlag) {
    const std::u16string_view args[] = {u"setup.exe", u"/s", u"x", u"D:\\P"};
    EXPECT_TRUE(ChooseRunMode(args, false, true).launchProduct);
    EXPECT_FALSE(ChooseRunMode(args, false, false).launchProduct);
}

TEST(RunMode, StartEventOrderDiffersBetweenDefaultDirectoryRules) {
    const std::u16string_view plain[] = {u"setup.exe"};
    const std::u16string_view silent[] = {u"setup.exe", u"/s"};
    // Both rules install to the default directory, but rule 3, a silent-only package with no
    // switch, sends the start event first, and rule 4, a /s switch, does not.
    EXPECT_TRUE(ChooseRunMode(plain, true, true).startEventFirst);
    EXPECT_FALSE(ChooseRunMode(silent, false, true).startEventFirst);
}

TEST(ParseDecimal, StandardConversion) {
    // A sign followed by a space gives 0, and values outside the int range clamp to 2147483647 and
    // -2147483648.
    const std::pair<std::u16string_view, int> cases[] = {
        {u"1", 1},       {u"01", 1},  {u" \t1", 1},      {u"+1", 1},         {u"-1", -1},
        {u"1x", 1},      {u"yes", 0}, {u"", 0},          {u"- 1", 0},        {u"99999999999", 2147483647},
        {u"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDecimal(text), value) << std::string(text.begin(), text.end());
    }
}

}  // namespace
