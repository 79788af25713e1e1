/*
 * Tests file helpers: extracting a resource of type "IPL" into a file, creating every folder on a
 * path's prefix, deleting a folder tree, and reading free disk space in megabytes. Each test works
 * in its own scratch folder from test_paths. Logged failures of CreateDirectoryChain are checked
 * by reading the install log before and after the call and examining only the appended suffix.
 */
#include "core/file_ops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/install_log.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Resource id whose bytes are expected to equal the fixture file named at build time.
constexpr WORD kFixtureId = 7001;

std::string InstallLogText() { return ReadBytes(kInstallLogPath); }

TEST(ExtractResourceToFile, ReplacesAnExistingFileCompletely) {
    const fs::path folder = ScratchFolder(L"extract_replace");
    const fs::path target = folder / L"out.bin";
    // The target starts longer than the resource, so an extraction that did not truncate would
    // leave trailing 'x' bytes and fail the comparison.
    WriteBytes(target, std::string(10000, 'x'));  // longer than the resource
    EXPECT_TRUE(ExtractResourceToFile(kFixtureId, L"IPL", target.c_str()));
    EXPECT_EQ(ReadBytes(target), ReadBytes(FromBuildPath(PELLAR_TEST_FIXTURE)));
}

TEST(ExtractResourceToFile, MissingResourceGivesAnEmptyFile) {
    const fs::path folder = ScratchFolder(L"extract_missing");
    const fs::path fresh = folder / L"fresh.txt";
    const fs::path existing = folder / L"existing.txt";
    WriteBytes(existing, "old content");
    // No resource has this id, yet extraction reports success and leaves an empty file, whether it
    // creates the file or replaces an existing one.
    EXPECT_TRUE(ExtractResourceToFile(5046, L"IPL", fresh.c_str()));
    EXPECT_TRUE(ExtractResourceToFile(5046, L"IPL", existing.c_str()));
    ASSERT_TRUE(fs::exists(fresh));
    EXPECT_EQ(fs::file_size(fresh), 0u);
    EXPECT_EQ(fs::file_size(existing), 0u);
}

// Each case makes the existing target unreplaceable in a different way: the read-only, hidden or
// system attribute, or an open handle that shares nothing. In every case extraction must fail and
// the old bytes must survive.
TEST(ExtractResourceToFile, FileThatCannotBeReplacedKeepsItsBytes) {
    struct Case {
        const wchar_t* name;
        DWORD attributes;
        bool openElsewhere;
    } cases[] = {
        {L"readonly.bin", FILE_ATTRIBUTE_READONLY, false},
        {L"hidden.bin", FILE_ATTRIBUTE_HIDDEN, false},
        {L"system.bin", FILE_ATTRIBUTE_SYSTEM, false},
        {L"in_use.bin", FILE_ATTRIBUTE_NORMAL, true},
    };
    const fs::path folder = ScratchFolder(L"extract_locked");
    for (const Case& c : cases) {
        const fs::path target = folder / c.name;
        WriteBytes(target, "old bytes");
        ASSERT_TRUE(::SetFileAttributesW(target.c_str(), c.attributes));
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (c.openElsewhere) {
            // Share mode 0 makes any other open of the file fail while holder stays open.
            holder = ::CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        }
        EXPECT_FALSE(ExtractResourceToFile(kFixtureId, L"IPL", target.c_str())) << c.name;
        // The handle is closed and the attributes are reset before the file is read back, so the
        // read itself is not blocked.
        if (holder != INVALID_HANDLE_VALUE) ::CloseHandle(holder);
        ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(ReadBytes(target) == "old bytes") << c.name;
    }
}

// The part after the last separator counts as a file name and is not created. Both '/' and '\'
// count as separators, and a trailing separator makes the final folder get created.
TEST(CreateDirectoryChain, CreatesEveryFolderBeforeASeparatorButNotTheLastPart) {
    const fs::path root = ScratchFolder(L"chain");
    const std::wstring base = root.wstring();
    struct Case {
        std::wstring path;
        std::vector<std::wstring> folders;
        std::wstring notCreated;
    } cases[] = {
        {base + L"/Games/P/config/a.txt", {L"Games", L"Games/P", L"Games/P/config"}, L"Games/P/config/a.txt"},
        {base + L"\\Mixed/B\\C", {L"Mixed", L"Mixed/B"}, L"Mixed/B/C"},
        {base + L"/Trailing/", {L"Trailing"}, L""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(CreateDirectoryChain(c.path.c_str())) << fs::path(c.path).string();
        for (const std::wstring& folder : c.folders) {
            EXPECT_TRUE(fs::is_directory(root / folder));
        }
        if (!c.notCreated.empty()) {
            EXPECT_FALSE(fs::exists(root / c.notCreated));
        }
    }
}

// Q: is taken to be a drive that does not exist. The appended text must start with the first
// failing prefix "Q:" followed by three spaces, and its only CR LF must be the last two bytes, so
// exactly one line was written.
TEST(CreateDirectoryChain, DriveThatDoesNotExistWritesExactlyOneLogLine) {
    const std::string before = InstallLogText();
    EXPECT_FALSE(CreateDirectoryChain(L"Q:/Games/P/config/a.txt"));
    const std::string after = InstallLogText();
    // The log is only appended to, so the new text is the part after the old length.
    ASSERT_GE(after.size(), before.size());
    const std::string added = after.substr(before.size());
    EXPECT_EQ(added.rfind("Q:   ", 0), 0u) << added;
    EXPECT_EQ(added.find("\r\n"), added.size() - 2) << "one CR LF line: " << added;
}

TEST(CreateDirectoryChain, StopsAtTheFirstPrefixThatCannotBeCreated) {
    const fs::path root = ScratchFolder(L"chain_blocked");
    // A plain file stands where a folder is needed, so creating the root/blocker prefix fails.
    // That prefix is logged and nothing below it gets created.
    WriteBytes(root / L"blocker", "a file where a folder should be");
    const std::wstring path = root.wstring() + L"/blocker/sub/a.txt";
    const std::string before = InstallLogText();
    EXPECT_FALSE(CreateDirectoryChain(path.c_str()));
    const std::string added = InstallLogText().substr(before.size());
    EXPECT_NE(added.find("blocker   "), std::string::npos) << added;
    EXPECT_EQ(added.find("\r\n"), added.size() - 2) << added;
    EXPECT_FALSE(fs::exists(root / L"blocker/sub"));
}

// Files with the hidden and system attributes, nested at several depths, must not stop the whole
// tree from being removed.
TEST(DeleteDirectoryTree, RemovesNestedHiddenAndSystemEntries) {
    const fs::path root = ScratchFolder(L"tree") / L"doomed";
    fs::create_directories(root / L"a/b/c");
    WriteBytes(root / L"top.txt", "1");
    WriteBytes(root / L"a/b/c/deep.txt", "2");
    WriteBytes(root / L"a/hidden.txt", "3");
    WriteBytes(root / L"a/b/system.dat", "4");
    ::SetFileAttributesW((root / L"a/hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW((root / L"a/b/system.dat").c_str(), FILE_ATTRIBUTE_SYSTEM);
    DeleteDirectoryTree(root.c_str());
    EXPECT_FALSE(fs::exists(root));
}

// A file held open without sharing cannot be deleted. It therefore keeps itself and its parent
// folders, while its free sibling file and the unrelated "gone" folder are still removed.
TEST(DeleteDirectoryTree, FileInUseKeepsItsFolderChain) {
    const fs::path root = ScratchFolder(L"tree_in_use") / L"doomed";
    fs::create_directories(root / L"keep/deeper");
    fs::create_directories(root / L"gone");
    WriteBytes(root / L"keep/deeper/locked.bin", "in use");
    WriteBytes(root / L"keep/other.txt", "free");
    WriteBytes(root / L"gone/free.txt", "free");
    HANDLE holder = ::CreateFileW((root / L"keep/deeper/locked.bin").c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    DeleteDirectoryTree(root.c_str());
    ::CloseHandle(holder);
    EXPECT_TRUE(fs::exists(root / L"keep/deeper/locked.bin"));
    EXPECT_FALSE(fs::exists(root / L"keep/other.txt"));
    EXPECT_FALSE(fs::exists(root / L"gone"));
}

// A folder that does not exist is passed; the call must simply return, and the parent folder must
// be left in place.
TEST(DeleteDirectoryTree, MissingFolderIsNoError) {
    const fs::path root = ScratchFolder(L"tree_missing");
    DeleteDirectoryTree((root / L"never").c_str());
    EXPECT_TRUE(fs::exists(root));
}

TEST(FreeDiskMegabytes, MatchesTheVolumeAndIsZeroForAMissingDrive) {
    ULARGE_INTEGER freeBytes = {};
    ASSERT_TRUE(::GetDiskFreeSpaceExW(L"C:\\", nullptr, nullptr, &freeBytes));
    const double expected = static_cast<double>(freeBytes.QuadPart) / 1048576.0;
    const float measured = FreeDiskMegabytes(L"C:\\pellar-tests\\anything");
    EXPECT_GT(measured, 0.0f);
    EXPECT_NEAR(measured, expected, expected * 0.01 + 64.0);  // space moves while tests write
    EXPECT_EQ(FreeDiskMegabytes(L"Q:\\Games"), 0.0f);
    EXPECT_EQ(FreeDiskMegabytes(L""), 0.0f);
}

}  // namespace
