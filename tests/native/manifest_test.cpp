// The package list is edited by hand; these checks keep it a valid package.
#include "core/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// Everything before the last slash; a top-level entry gives an empty folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string KindOf(const std::string& path) {
    // With no dot, rfind gives npos and npos + 1 wraps to 0, so the whole path is returned as its
    // kind.
    return path.substr(path.rfind('.') + 1);
}

TEST(Manifest, PayloadFoldersKindsAndLengths) {
    // 101 entries, all relative, with slash separators and no duplicates: 48 at top level, 39 in
    // config, 11 in data, 1 in skin and 2 in one more folder.
    ASSERT_EQ(Manifest.Payload.size(), 101u);
    std::map<std::string, int> folders;
    std::map<std::string, int> kinds;
    std::set<std::string> unique;
    std::size_t longest = 0;
    for (const char* entry : Manifest.Payload) {
        const std::string path = entry;
        EXPECT_NE(path.front(), '/') << path;
        EXPECT_EQ(path.find('\\'), std::string::npos) << path;
        EXPECT_TRUE(unique.insert(path).second) << "duplicate " << path;
        ++folders[FolderOf(path)];
        ++kinds[KindOf(path)];
        longest = std::max(longest, path.size());
    }
    // Pins the longest entry at 35 bytes, so any longer entry added by hand fails here.
    EXPECT_EQ(longest, 35u);
    EXPECT_EQ(folders[""], 48);
    EXPECT_EQ(folders["config"], 39);
    EXPECT_EQ(folders["data"], 11);
    EXPECT_EQ(folders["skin"], 1);
    folders.erase("");
    folders.erase("config");
    folders.erase("data");
    folders.erase("skin");
    // Once the four known folders are removed, exactly one folder must remain, holding two
    // entries.
    ASSERT_EQ(folders.size(), 1u) << "one companion program folder";
    EXPECT_EQ(folders.begin()->second, 2);

    // These counts also add up to 101: 51 + 20 + 16 + 3 + 3 + 2 + 2 + 1 + 1 + 1 + 1.
    const std::map<std::string, int> expectedKinds = {
        {"txt", 51}, {"dll", 20}, {"exe", 16}, {"xml", 3}, {"inf", 3}, {"dat", 2},
        {"cat", 2},  {"cer", 1},  {"ini", 1},  {"key", 1}, {"sys", 1}};
    EXPECT_EQ(kinds, expectedKinds);
}

TEST(Manifest, NamedProgramsAndTheEntryWithoutResource) {
    const std::set<std::string> paths(Manifest.Payload.begin(), Manifest.Payload.end());
    // Each of these names is looked up as a whole path, so it must sit at the top level of the
    // payload.
    for (const char* name : {"pellar.exe", "UsageReport.exe", "Uninstall.exe", "LspRestore.exe", "ZOVuzaz.exe",
                             "ZOVuzaz64.exe", "enc.dll"}) {
        EXPECT_TRUE(paths.count(name)) << name;
    }
    // Index 46 is checked by position, so a reordered list fails unless that slot still holds a
    // .txt file in config.
    const std::string entry46 = Manifest.Payload[46];
    EXPECT_EQ(FolderOf(entry46), "config");
    EXPECT_EQ(KindOf(entry46), "txt");
}

TEST(Manifest, DeleteListNamesOnlyProductLeftovers) {
    ASSERT_EQ(Manifest.DeleteList.size(), 33u);
    int folders = 0;
    int inSubfolder = 0;
    std::size_t longest = 0;
    const std::set<std::string> generic = {"config/", "data/", "skin/", "bin/", "temp/", "tmp/", "log/", "logs/"};
    for (const char* entry : Manifest.DeleteList) {
        std::string path = entry;
        longest = std::max(longest, path.size());
        // A leading slash is dropped, so /config/ and config/ are compared alike against the
        // generic names.
        if (path.front() == '/') path.erase(0, 1);
        const bool folder = path.back() == '/';
        folders += folder;
        // A folder's own trailing slash is removed before looking for an inner slash, so only
        // entries below a subfolder are counted.
        const std::string inner = folder ? path.substr(0, path.size() - 1) : path;
        inSubfolder += inner.find('/') != std::string::npos;
        EXPECT_FALSE(generic.count(path)) << path;
        EXPECT_NE(path, "unins000.dat") << "the Inno Setup log stays for later installs to read";
    }
    // 7 folders and 26 files make 33. 10 entries lie below a subfolder. The longest raw entry,
    // leading slash included, is 24 bytes.
    EXPECT_EQ(folders, 7);
    EXPECT_EQ(static_cast<int>(Manifest.DeleteList.size()) - folders, 26);
    EXPECT_EQ(inSubfolder, 10);
    EXPECT_EQ(longest, 24u);
    const std::set<std::string> names(Manifest.DeleteList.begin(), Manifest.DeleteList.end());
    // The set holds the raw entries, so uninstall.dat must be listed with no leading slash.
    EXPECT_TRUE(names.count("uninstall.dat"));
}

TEST(Manifest, EventTextsAndCommandsCarryTheStatisticsTag) {
    // Every event text and report command shares this tag, and the digit after it tells them
    // apart: 0 install, 1 reinstall, 2 start, 3 cancel, 4 quick.
    const std::string tag = "0000_2014/3.7310.20820_c";
    EXPECT_EQ(std::string(Manifest.StartEventArgs), tag + "/2 startinstall");
    EXPECT_EQ(std::string(Manifest.CancelEventArgs), tag + "/3 cancelinstall");
    EXPECT_EQ(std::string(Manifest.QuickEventArgs), tag + "/4 quickinstall");
    ASSERT_EQ(Manifest.FirstInstallCommands.size(), 1u);
    ASSERT_EQ(Manifest.ReinstallCommands.size(), 1u);
    EXPECT_EQ(std::string(Manifest.FirstInstallCommands[0]), "UsageReport.exe " + tag + "/0 install");
    EXPECT_EQ(std::string(Manifest.ReinstallCommands[0]), "UsageReport.exe " + tag + "/1 install");
    ASSERT_EQ(Manifest.UninstallRecords.size(), 5u);
    EXPECT_EQ(std::string(Manifest.UninstallRecords[0]), tag);
    EXPECT_EQ(std::string(Manifest.UninstallRecords[1]), "UsageReport.exe " + tag + " uninstall");
}

TEST(Manifest, SettingsOfThisPackage) {
    EXPECT_TRUE(Manifest.QuickLaunch);
    EXPECT_TRUE(Manifest.Autorun);
    EXPECT_TRUE(Manifest.LaunchAfterInstall);
    EXPECT_FALSE(Manifest.SilentOnly);
    EXPECT_STREQ(Manifest.DefaultInstallDir, "{PROGRAMFILES}/pellar2014");
    EXPECT_STREQ(Manifest.RegisteredName, "Pellar2014");
    EXPECT_STREQ(Manifest.ShortcutName, "Pellar2014");
    EXPECT_STREQ(Manifest.QuietUninstallCommand, "Uninstall.exe -s");
    EXPECT_TRUE(std::string(Manifest.AgreementUrl).ends_with("/html/userduty.htm"));
    // All five add-on slots are clear with empty commands, which is the nothing-to-do case of
    // PlanAddonOffers.
    for (int i = 0; i < kAddonSlots; ++i) {
        EXPECT_EQ(Manifest.AddonSelected[i], 0);
        EXPECT_STREQ(Manifest.AddonOffers[i].Command, "");
    }
}

}  // namespace
