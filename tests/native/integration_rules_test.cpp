/*
 * Tests the installer's integration rules against fixed byte layouts and value tables. They cover
 * the uninstall data file with its name fields and record slots, and reading the header of an
 * earlier install's file. They also cover which names may be deleted, the channel id taken from
 * the installer's file name, and the order of add-on actions. The rest checks registry root names
 * and value tables, and the icon tool command. Fields are compared as raw bytes, so padding zeros
 * and missing terminators are checked as well as the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manifest.h"
#include "integration/channel_rules.h"
#include "integration/registry_values.h"
#include "integration/shortcut_rules.h"
#include "integration/uninstall_layout.h"

namespace {

// Copies size bytes from offset, zeros included, so a field is compared together with its padding;
// the caller keeps offset plus size within bytes.
std::string Field(const std::vector<char>& bytes, std::size_t offset, std::size_t size) {
    return std::string(bytes.data() + offset, size);
}

// Pads text with zeros up to size bytes; text must not be longer than size.
std::string Padded(const std::string& text, std::size_t size) { return text + std::string(size - text.size(), '\0'); }

// A 64-byte shortcut field, a 128-byte name field, then one 128-byte field per record: 64 + 128 +
// 5 * 128 = 832.
TEST(UninstallData, PackageLayoutIsEightHundredThirtyTwoBytes) {
    ASSERT_EQ(Manifest.UninstallRecords.size(), 5u);
    // The buffer is filled with x first, so the padding checks prove that every unused byte was
    // overwritten with zero.
    std::vector<char> bytes(UninstallDataSize(Manifest.UninstallRecords.size()), 'x');
    ASSERT_EQ(bytes.size(), 832u);
    ASSERT_TRUE(LayOutUninstallData(Manifest.ShortcutName, Manifest.RegisteredName, Manifest.UninstallRecords,
                                    bytes));
    EXPECT_EQ(Field(bytes, 0, 64), Padded("Pellar2014.lnk", 64));
    EXPECT_EQ(Field(bytes, 64, 128), Padded("Pellar2014", 128));
    for (std::size_t k = 0; k < 5; ++k) {
        // Record k starts at 192 + 128 * k, right after the two name fields.
        EXPECT_EQ(Field(bytes, 192 + 128 * k, 128), Padded(Manifest.UninstallRecords[k], 128)) << k;
    }
}

TEST(UninstallData, LongRecordIsCutWithoutTerminator) {
    const std::string longRecord(200, 'r');
    const std::string exact(128, 'e');
    const char* const records[] = {longRecord.c_str(), exact.c_str(), "short"};
    std::vector<char> bytes(UninstallDataSize(3));
    ASSERT_TRUE(LayOutUninstallData("P", "R", records, bytes));
    // Records sit at 192, 320 and 448. The 200-byte record keeps only its first 128 bytes, with no
    // zero after them, and the 128-byte record fills its field exactly. The short record is padded
    // with zeros.
    EXPECT_EQ(Field(bytes, 192, 128), std::string(128, 'r'));
    EXPECT_EQ(Field(bytes, 320, 128), exact);
    EXPECT_EQ(Field(bytes, 448, 128), Padded("short", 128));
}

TEST(UninstallData, NamesThatDoNotFitLeaveTheirFieldEmpty) {
    const std::string shortcut59(59, 's');   // "name.lnk" plus zero = 64 bytes: fits
    const std::string shortcut60(60, 's');   // one byte too many
    const std::string name127(127, 'n');
    const std::string name128(128, 'n');
    const char* const records[] = {"rec"};
    std::vector<char> bytes(UninstallDataSize(1));

    // At these limits both names are stored with their single terminating zero.
    ASSERT_TRUE(LayOutUninstallData(shortcut59, name127, records, bytes));
    EXPECT_EQ(Field(bytes, 0, 64), shortcut59 + ".lnk" + '\0');
    EXPECT_EQ(Field(bytes, 64, 128), name127 + '\0');

    // One byte more leaves each name field all zeros rather than cutting the name, and the record
    // is still laid out.
    ASSERT_TRUE(LayOutUninstallData(shortcut60, name128, records, bytes));
    EXPECT_EQ(Field(bytes, 0, 64), std::string(64, '\0'));
    EXPECT_EQ(Field(bytes, 64, 128), std::string(128, '\0'));
    EXPECT_EQ(Field(bytes, 192, 128), Padded("rec", 128));

    std::vector<char> wrongSize(UninstallDataSize(1) - 1);
    // A buffer one byte short of the computed size is refused outright.
    EXPECT_FALSE(LayOutUninstallData("P", "R", records, wrongSize));
}

TEST(UninstallData, HeaderReadsBothKindsOfFile) {
    std::vector<char> ours(UninstallDataSize(Manifest.UninstallRecords.size()));
    ASSERT_TRUE(LayOutUninstallData("Pellar2014", "Pellar2014", Manifest.UninstallRecords, ours));
    // Reading back its own layout gives the shortcut file name with .lnk added and the stored
    // name, each read up to its first zero.
    OldInstallHeader header = ParseOldInstallHeader(ours);
    EXPECT_EQ(header.ShortcutFile.view(), "Pellar2014.lnk");
    EXPECT_EQ(header.Name.view(), "Pellar2014");

    // Inno Setup's log: identification text, then the application id; a full
    // field has no zero and is taken whole.
    std::vector<char> inno(448, '\0');
    const std::string id = "Inno Setup Uninstall Log (b)";
    const std::string appId(128, 'A');
    std::copy(id.begin(), id.end(), inno.begin());
    std::copy(appId.begin(), appId.end(), inno.begin() + 64);
    header = ParseOldInstallHeader(inno);
    EXPECT_EQ(header.ShortcutFile.view(), id);
    EXPECT_EQ(header.Name.view(), appId);

    // A file that ends inside the second field: the missing bytes are zero.
    const std::vector<char> shortFile(inno.begin(), inno.begin() + 70);
    // 70 bytes hold the whole 64-byte first field and six bytes of the name, so the name reads as
    // six A characters.
    header = ParseOldInstallHeader(shortFile);
    EXPECT_EQ(header.ShortcutFile.view(), id);
    EXPECT_EQ(header.Name.view(), "AAAAAA");
    // An empty file gives two empty fields.
    header = ParseOldInstallHeader(std::span<const char>());
    EXPECT_TRUE(header.ShortcutFile.empty());
    EXPECT_TRUE(header.Name.empty());
}

TEST(UninstallData, OnlyPlainNamesAreUsedForDeletion) {
    const struct {
        const wchar_t* name;
        bool plain;
    } cases[] = {
        {L"Pellar2014.lnk", true}, {L"{A1B2-C3}", true}, {L"游戏 加速", true},  {L"", false},
        {L".", false},             {L"..", false},       {L"..\\x", false},   {L"a/b", false},
        {L"C:x", false},           {L"X\\Sub", false},   {L"...", true},
    };
    // A plain name is non-empty, is neither . nor .., and holds no backslash, slash or colon;
    // three dots still count as plain.
    for (const auto& c : cases) EXPECT_EQ(IsPlainEntryName(c.name), c.plain) << std::wstring(c.name).size();
}

TEST(ChannelId, TakenFromTheInstallerFileName) {
    const struct {
        const char* path;
        const char* id;  // nullptr: no channel id
    } cases[] = {
        {"D:\\Downloads\\setup+a1b2.exe", "a1b2"},
        {"D:\\Downloads\\setup.exe", nullptr},
        {"D:\\Downloads\\setup+.exe", nullptr},
        {"D:\\Downloads\\setup+abc.def.exe", "abc.def"},
        {"D:\\my+folder\\setup.exe", nullptr},
        {"D:\\my+folder\\setup+x9.exe", "x9"},
        {"D:\\a.b\\setup+x", nullptr},        // the last "." lies before the "+"
        {"setup+q.exe", "q"},                  // no folder at all
        {"D:\\\xD3\xCE\\setup+c\xD3\xCE.exe", "c\xD3\xCE"},
    };
    // The file name starts after the last real separator, so a plus in a folder is ignored. The id
    // runs from the plus to the file name's last dot, which must come after the plus with at least
    // one byte between them. Double-byte characters are copied unchanged.
    for (const auto& c : cases) {
        ChannelId id;
        const bool found = ExtractChannelId(c.path, id);
        EXPECT_EQ(found, c.id != nullptr) << c.path;
        if (c.id != nullptr) {
            EXPECT_EQ(id.view(), c.id) << c.path;
        }
    }
}

TEST(ChannelId, TrailByteBackslashDoesNotStartTheFileName) {
    ChannelId id;
    // "D:\a+b<0x81 0x5C>c.exe": the 0x5C is the second byte of a character, so
    // the file name is "a+b<0x81 0x5C>c.exe" and carries the "+".
    ASSERT_TRUE(ExtractChannelId("D:\\a+b\x81\\c.exe", id));
    // The id keeps both bytes of the character, including the 0x5C.
    EXPECT_EQ(id.view(), "b\x81\\c");
}

TEST(ChannelId, LongestIdFits) {
    const std::string id299(299, 'c');
    const std::string id300(300, 'c');
    ChannelId id;
    // ChannelId holds 299 bytes plus the terminator, so the 300-byte id below is refused.
    EXPECT_TRUE(ExtractChannelId("s+" + id299 + ".exe", id));
    EXPECT_EQ(id.size(), 299u);
    EXPECT_FALSE(ExtractChannelId("s+" + id300 + ".exe", id));
}

TEST(AddonOffers, SlotsAreTakenInOrder) {
    using A = AddonAction;
    const struct {
        int selected[kAddonSlots];
        int offerCount;
        std::vector<std::pair<A::Kind, int>> actions;
    } cases[] = {
        // Slots 0 and 1 shown, the user cleared slot 1: run 0, report 1, stop at 2.
        {{1, 0, 0, 0, 0}, 2, {{A::RunCommand, 0}, {A::ReportDeclined, 1}}},
        // Quick install: nothing shown, the leading selected slots run.
        {{1, 1, 0, 1, 0}, 0, {{A::RunCommand, 0}, {A::RunCommand, 1}}},
        // This package: nothing to do.
        {{0, 0, 0, 0, 0}, 0, {}},
        // Everything shown and cleared.
        {{0, 0, 0, 0, 0}, 5, {{A::ReportDeclined, 0}, {A::ReportDeclined, 1}, {A::ReportDeclined, 2},
                              {A::ReportDeclined, 3}, {A::ReportDeclined, 4}}},
        // A selected slot beyond the shown ones still runs; the loop stops at the first unshown clear slot.
        {{0, 1, 2, 0, 1}, 1, {{A::ReportDeclined, 0}, {A::RunCommand, 1}, {A::RunCommand, 2}}},
    };
    // Slots are walked in order. A shown slot runs when selected and is reported as declined when
    // clear. An unshown slot runs when selected, and the walk ends at the first unshown clear
    // slot. The 2 in the last row shows that any nonzero value counts as selected.
    for (const auto& c : cases) {
        const AddonPlan plan = PlanAddonOffers(c.selected, c.offerCount);
        std::vector<std::pair<A::Kind, int>> actions;
        // Only the first Count entries of the plan's action array are filled.
        for (std::size_t i = 0; i < plan.Count; ++i) actions.emplace_back(plan.Actions[i].What, plan.Actions[i].Slot);
        EXPECT_EQ(actions, c.actions) << "offerCount " << c.offerCount;
    }
}

TEST(Registry, RootNamesMatchExactly) {
    const struct {
        const char* name;
        RegistryRoot root;
    } cases[] = {
        {"HKCR", RegistryRoot::ClassesRoot},  {"HKCU", RegistryRoot::CurrentUser},
        {"HKLM", RegistryRoot::LocalMachine}, {"HKU", RegistryRoot::Users},
        {"HKCC", RegistryRoot::CurrentConfig}, {"hkcu", RegistryRoot::LocalMachine},
        {"HKEY_CURRENT_USER", RegistryRoot::LocalMachine}, {"HKCU ", RegistryRoot::LocalMachine},
        {"", RegistryRoot::LocalMachine},
    };
    // Only the exact short upper-case names map to their roots; lower case, the long name, a
    // trailing space or empty text all give LocalMachine.
    for (const auto& c : cases) EXPECT_EQ(MapRootName(c.name), c.root) << c.name;
}

TEST(Registry, QuietUninstallCommandGetsTheFullQuotedPath) {
    const struct {
        const char* dir;
        const char* command;
        const char* expected;
    } cases[] = {
        {"C:\\Program Files\\pellar2014", "Uninstall.exe -s", "\"C:\\Program Files\\pellar2014\\Uninstall.exe\" -s"},
        {"D:\\P", "Uninstall.exe", "\"D:\\P\\Uninstall.exe\""},
        {"D:\\P", "Un.exe -a  -b", "\"D:\\P\\Un.exe\" -a  -b"},
    };
    // The program name is the text before the first space; it is quoted together with the
    // directory, and the rest, extra spaces included, follows unchanged.
    for (const auto& c : cases) {
        Cp936Path out;
        ASSERT_TRUE(BuildQuietUninstallCommand(c.dir, c.command, out)) << c.command;
        EXPECT_EQ(out.view(), c.expected);
    }
    Cp936Path out;
    // Quote, 240 bytes, backslash, Uninstall.exe, quote and the 3-byte tail make 1 + 240 + 1 + 13
    // + 1 + 3 = 259. One more directory byte makes 260, which is refused, and out keeps its old
    // value.
    EXPECT_TRUE(BuildQuietUninstallCommand(std::string(240, 'd'), "Uninstall.exe -s", out));  // 259 bytes
    EXPECT_EQ(out.size(), 259u);
    EXPECT_FALSE(BuildQuietUninstallCommand(std::string(241, 'd'), "Uninstall.exe -s", out));
    EXPECT_EQ(out.size(), 259u);
}

TEST(Registry, PackageValueTableInWriteOrder) {
    const std::string dir = "C:\\Program Files\\pellar2014";
    const std::string uninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellar2014";
    const std::string product = dir + "\\pellar.exe";
    // The rows are listed in the order BuildRegistrationValues writes them; the path value under
    // the product's own key sits between DisplayIcon and Publisher.
    const struct {
        std::string key, name, data;
    } expected[] = {
        {uninstallKey, "DisplayName", "Pellar2014"},
        {uninstallKey, "InstallLocation", dir},
        {uninstallKey, "UninstallString", "\"" + dir + "\\Uninstall.exe\""},
        {uninstallKey, "QuietUninstallString", "\"" + dir + "\\Uninstall.exe\" -s"},
        {uninstallKey, "DisplayIcon", product},
        {"SOFTWARE\\ostra\\pellar", "path", product},
        {uninstallKey, "Publisher", "Halvex"},
        {uninstallKey, "URLInfoAbout", Manifest.HomePageUrl},
        {uninstallKey, "URLUpdateInfo", Manifest.HomePageUrl},
        {uninstallKey, "HelpLink", Manifest.HomePageUrl},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Run", "pellar", "\"" + product + "\""},
    };
    // With and without autorun the first ten rows are the same; autorun only adds the quoted
    // product path under Run, as the last row.
    for (const bool autorun : {false, true}) {
        const RegistrationValues table =
            BuildRegistrationValues(dir, Manifest.RegisteredName, Manifest.UninstallerName,
                                    Manifest.QuietUninstallCommand, Manifest.HomePageUrl, autorun);
        ASSERT_EQ(table.Count, autorun ? 11u : 10u);
        for (std::size_t i = 0; i < table.Count; ++i) {
            const RegistryValue& v = table.Values[i];
            EXPECT_TRUE(v.Fits) << i;
            EXPECT_EQ(v.Key.view(), expected[i].key) << i;
            EXPECT_EQ(std::string(v.Name), expected[i].name) << i;
            EXPECT_EQ(v.Data.view(), expected[i].data) << i;
        }
    }
    EXPECT_EQ(std::string(Manifest.HomePageUrl), "https://www.halvex.com/");
}

TEST(Registry, ValuesThatDoNotFitAreRefusedOneByOne) {
    // 245 bytes: the product path (256) and its quoted form (258) fit, the
    // quoted uninstaller paths (261 and 264) do not.
    const std::string dir = "D:\\" + std::string(242, 'd');
    const RegistrationValues table = BuildRegistrationValues(dir, "Pellar2014", "Uninstall.exe", "Uninstall.exe -s",
                                                             "https://www.halvex.com/", true);
    ASSERT_EQ(table.Count, 11u);
    // Each value is judged alone: only rows 2 and 3, the two quoted uninstaller commands, exceed
    // 259 bytes, and every other row still fits.
    const bool fits[] = {true, true, false, false, true, true, true, true, true, true, true};
    for (std::size_t i = 0; i < table.Count; ++i) {
        EXPECT_EQ(table.Values[i].Fits, fits[i]) << table.Values[i].Name;
    }
    // DisplayIcon holds the unquoted 256-byte product path.
    EXPECT_EQ(table.Values[4].Data.view(), dir + "\\pellar.exe");

    // A registered name that makes the key too long refuses every value of that key.
    const RegistrationValues longName = BuildRegistrationValues("D:\\P", std::string(220, 'n'), "Uninstall.exe",
                                                                "Uninstall.exe -s", "u", false);
    // The uninstall key prefix is 52 bytes, so 220 more make 272, past the limit. Row 5 lives
    // under a key without the registered name, so it is the only row that fits.
    for (std::size_t i = 0; i < longName.Count; ++i) {
        EXPECT_EQ(longName.Values[i].Fits, i == 5) << longName.Values[i].Name;
    }
}

TEST(IconCommand, QuotedToolPathAndShortcutName) {
    IconCommand command;
    // True selects ZOVuzaz64.exe and false selects ZOVuzaz.exe; the quoted tool path is followed
    // by the switch and then the shortcut name.
    ASSERT_TRUE(BuildIconCommand("C:\\Program Files\\pellar2014", true, "Pellar2014", command));
    EXPECT_EQ(command.view(),
              "\"C:\\Program Files\\pellar2014\\ZOVuzaz64.exe\" -install_pellar_icon_animation Pellar2014");
    ASSERT_TRUE(BuildIconCommand("D:\\P", false, "Pellar2014", command));
    EXPECT_EQ(command.view(), "\"D:\\P\\ZOVuzaz.exe\" -install_pellar_icon_animation Pellar2014");

    // 309 bytes fit, 310 do not; the command is then left as it was.
    const std::size_t fixed = std::string_view("\"\\ZOVuzaz.exe\" -install_pellar_icon_animation P").size();
    ASSERT_TRUE(BuildIconCommand(std::string(309 - fixed, 'd'), false, "P", command));
    EXPECT_EQ(command.size(), 309u);
    // One more directory byte is refused, and the previous command stays in place.
    EXPECT_FALSE(BuildIconCommand(std::string(310 - fixed, 'd'), false, "P", command));
    EXPECT_EQ(command.size(), 309u);
}

}  // namespace
