/*
 * Tests the install-directory helpers that work on code page 936 bytes. They find separators
 * without mistaking the second byte of a double-byte character for one, and trim trailing spaces.
 * They turn a directory into its extraction and registration forms, and join paths and commands
 * into fixed 259-byte buffers. They also expand a {NAME} directory template from an environment
 * lookup.
 */
#include "core/install_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/cp936.h"

namespace {

// "游戏" in code page 936: D3 CE CF B7. The trail byte B7 is followed by a real separator.
const std::string kGames = "\xD3\xCE\xCF\xB7";
// A double-byte character whose second byte is 0x5C, the byte of "\".
const std::string kTrail5C = "\x81\x5C";

TEST(Cp936, SeparatorsAreCharactersOfTheirOwn) {
    // One row: the text, the byte index asked about, and whether that byte is a separator.
    struct Case {
        std::string text;
        std::size_t index;
        bool separator;
    } cases[] = {
        {"C:\\a", 2, true},
        {"C:/a", 2, true},
        {"\\", 0, true},
        {"D:\\" + kTrail5C, 4, false},           // trail byte of a double-byte character
        {"D:\\" + kGames + "\\P", 7, true},      // follows a trail byte of 0x80 or more
        {"D:\\" + kTrail5C + "\\", 5, true},     // the separator after the character
        {"\x80\\", 1, true},                     // 0x80 is a single-byte character
        {"ab", 5, false},
    };
    // Each row checks a single index on its own; the last row shows that an index past the end is
    // not a separator.
    for (const Case& c : cases) {
        EXPECT_EQ(cp936::IsSeparatorAt(c.text, c.index), c.separator) << c.text << " @" << c.index;
    }
}

// A run made only of spaces keeps its first byte, so three spaces become one, and empty text stays
// empty.
TEST(TrimTrailingSpaces, RemovesSpacesButNeverTheFirstByte) {
    const std::map<std::string, std::string> cases = {
        {"D:\\Games\\P  ", "D:\\Games\\P"}, {"   ", " "}, {"", ""}, {"a b", "a b"}, {"x ", "x"}};
    for (const auto& [in, out] : cases) {
        Cp936Path dir(in);
        TrimTrailingSpaces(dir);
        EXPECT_EQ(dir.view(), out) << "[" << in << "]";
    }
}

TEST(InstallDirForms, ExtractionAndRegistrationForms) {
    // The backslash copy keeps the input's trailing separator, if any, while the extraction form
    // always ends in one slash.
    struct Case {
        std::string input;
        std::string extraction;   // "/" separators, trailing "/"
        std::string backslashes;  // the "\" copy
        std::string registration; // "\" separators, no trailing separator
    } cases[] = {
        {"D:\\Games\\P", "D:/Games/P/", "D:\\Games\\P", "D:\\Games\\P"},
        {"D:/Games/P", "D:/Games/P/", "D:\\Games\\P", "D:\\Games\\P"},
        {"D:\\Games/P\\", "D:/Games/P/", "D:\\Games\\P\\", "D:\\Games\\P"},
        {"C:\\", "C:/", "C:\\", "C:"},
        {"D:\\" + kTrail5C, "D:/" + kTrail5C + "/", "D:\\" + kTrail5C, "D:\\" + kTrail5C},
        {"D:\\" + kTrail5C + "\\", "D:/" + kTrail5C + "/", "D:\\" + kTrail5C + "\\", "D:\\" + kTrail5C},
        {"D:\\" + kGames + "\\P", "D:/" + kGames + "/P/", "D:\\" + kGames + "\\P", "D:\\" + kGames + "\\P"},
        {"D:\\" + kGames + "\\", "D:/" + kGames + "/", "D:\\" + kGames + "\\", "D:\\" + kGames},
    };
    for (const Case& c : cases) {
        Cp936Path dir(c.input);
        Cp936Path copy;
        // The 0x5C inside kTrail5C stays as it is in every form, because it is part of a character
        // and not a separator.
        ToExtractionForm(dir, copy);
        EXPECT_EQ(dir.view(), c.extraction) << c.input;
        EXPECT_EQ(copy.view(), c.backslashes) << c.input;
        ToRegistrationForm(dir);
        EXPECT_EQ(dir.view(), c.registration) << c.input;
    }
}

// 259 bytes fill Cp936Path, so no trailing slash can be added: the directory keeps its length, and
// the copy equals it because there are no separators to change.
TEST(InstallDirForms, FullLengthDirectoryHasNoRoomForTheTrailingSeparator) {
    Cp936Path dir(std::string(259, 'a'));
    Cp936Path copy;
    ToExtractionForm(dir, copy);
    EXPECT_EQ(dir.size(), 259u);
    EXPECT_EQ(copy.view(), dir.view());
}

TEST(JoinRelative, SkipsOneLeadingSlashAndRefusesOverflow) {
    Cp936Path out("unchanged");
    // One leading slash of the relative part is skipped, so it does not double the directory's
    // trailing slash.
    EXPECT_TRUE(JoinRelative("C:/P/", "/config/a.txt", out));
    EXPECT_EQ(out.view(), "C:/P/config/a.txt");
    EXPECT_TRUE(JoinRelative("C:/P/", "pellar.exe", out));
    EXPECT_EQ(out.view(), "C:/P/pellar.exe");

    const std::string dir(250, 'd');
    // 250 plus 9 bytes is 259, the capacity; a tenth byte would make 260, so that join is refused
    // and out keeps the previous join.
    EXPECT_TRUE(JoinRelative(dir, "123456789", out));
    EXPECT_FALSE(JoinRelative(dir, "1234567890", out));
    EXPECT_EQ(out.view(), dir + "123456789");
}

TEST(BuildInstalledCommand, QuotesTheWholeProgramPath) {
    Cp936Path out;
    // Only the text before the first space joins the directory inside the quotes; the rest of the
    // command follows the closing quote unchanged.
    ASSERT_TRUE(BuildInstalledCommand("C:/My Games/P/", "UsageReport.exe 0000_2014/3.7310.20820_c/0 install", out));
    EXPECT_EQ(out.view(), "\"C:/My Games/P/UsageReport.exe\" 0000_2014/3.7310.20820_c/0 install");
    ASSERT_TRUE(BuildInstalledCommand("C:/P/", "LspRestore.exe", out));
    EXPECT_EQ(out.view(), "\"C:/P/LspRestore.exe\"");
    // Quote, 250 bytes, UsageReport.exe, quote, space and x make 269 bytes, over 259, so the call
    // fails and out keeps its old command.
    EXPECT_FALSE(BuildInstalledCommand(std::string(250, 'd'), "UsageReport.exe x", out));
    EXPECT_EQ(out.view(), "\"C:/P/LspRestore.exe\"");
}

TEST(ReplaceUnmappedChars, QuestionMarksBecomeSpaces) {
    Cp936Path text("D:\\??\\P?");
    // Works in place on the raw buffer and turns every question mark into a space, including the
    // last byte.
    ReplaceUnmappedChars(text.data());
    EXPECT_EQ(text.view(), "D:\\  \\P ");
}

TEST(ExpandDirTemplate, Cases) {
    const std::map<std::string, std::string> environment = {
        {"PROGRAMFILES", "C:\\Program Files (x86)"}, {"ROOTED", "E:\\"}, {"RELATIVE", "apps"}};
    // The lookup fails both for an unknown name and for a value that does not fit in Cp936Path.
    const EnvironmentLookup lookup = [&](const char* name, Cp936Path& value) {
        const auto it = environment.find(name);
        return it != environment.end() && value.Assign(it->second);
    };
    struct Case {
        std::string input;
        std::string expanded;
    } cases[] = {
        {"{PROGRAMFILES}/pellar2014", "C:\\Program Files (x86)\\pellar2014"},
        {"{ROOTED}/pellar2014", "E:\\pellar2014"},
        {"{MISSING}/pellar2014", "C:\\program files\\pellar"},
        {"{RELATIVE}/pellar2014", "D:\\work\\apps\\pellar2014"},
        {"{PROGRAMFILES}", "C:\\Program Files (x86)\\"},
        {"{PROGRAMFILES", "C:\\program files\\pellar"},
        {"D:/Games/P", "D:\\Games\\P"},
        {"Games/P", "D:\\work\\Games\\P"},
    };
    // D:\work is the base for results without a drive; C:\program files\pellar is the fallback for
    // a missing variable or an unclosed brace.
    for (const Case& c : cases) {
        Cp936Path dir(c.input);
        // Slashes come out as backslashes. A value that already ends in a separator, such as E:\,
        // gets no second one, and a template with no following part still ends in a separator.
        ExpandDirTemplate(dir, lookup, "D:\\work", "C:\\program files\\pellar");
        EXPECT_EQ(dir.view(), c.expanded) << c.input;
    }
}

TEST(ExpandDirTemplate, ValueTooLongForTheDirectoryFallsBack) {
    const EnvironmentLookup lookup = [](const char*, Cp936Path& value) {
        // 255 bytes of value plus a separator plus pellar2014 make 266, past 259, so the whole
        // template falls back rather than being cut.
        return value.Assign(std::string(255, 'v'));
    };
    Cp936Path dir("{LONG}/pellar2014");
    ExpandDirTemplate(dir, lookup, "D:\\work", "C:\\program files\\pellar");
    EXPECT_EQ(dir.view(), "C:\\program files\\pellar");
}

}  // namespace
