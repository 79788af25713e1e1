/*
 * Tests the process and shortcut helpers of core/file_ops.h by running the LspRestore.exe product
 * program and checking the line it writes to the journal file named by PELLAR_JOURNAL. Each
 * process test first makes a Journal, so the program writes to a fresh file. It then compares the
 * journal text, as UTF-8, with the exact command line the program received. The shortcut test
 * writes a .lnk file and reads it back through the shell link COM interfaces.
 */
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_ops.h"
#include "platform/codepage.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// FromBuildPath turns the build-time Linux directory into its Z: drive form, so this path uses
// backslashes throughout.
const std::wstring kRepairTool = FromBuildPath(PELLAR_TEST_PRODUCT_DIR) + L"\\LspRestore.exe";

TEST(RunCommandCp936, StartsTheCommandAndWaitsForIt) {
    Journal journal(L"run_cp936");
    Cp936Path narrowTool;
    // RunCommandCp936 takes narrow code page 936 bytes, so the wide tool path is converted first;
    // the test stops if that conversion fails.
    ASSERT_TRUE(WideToCp936(kRepairTool.c_str(), narrowTool.data(), kPathBytes));
    // "参数" in code page 936 must reach the program as the same characters.
    const std::string command = "\"" + std::string(narrowTool.c_str()) + "\" \xB2\xCE\xCA\xFD two";
    RunCommandCp936(command);
    // The program has ended (or 1000 ms passed) when the call returns.
    EXPECT_EQ(journal.Text(), "LspRestore\t\"" + Utf8(kRepairTool) + "\" \xE5\x8F\x82\xE6\x95\xB0 two\r\n");
}

TEST(RunCommandCp936, RefusesACommandOf1200BytesOrMore) {
    Journal journal(L"run_cp936_long");
    Cp936Path narrowTool;
    ASSERT_TRUE(WideToCp936(kRepairTool.c_str(), narrowTool.data(), kPathBytes));
    const std::string head = "\"" + std::string(narrowTool.c_str()) + "\" ";
    // The quoted path plus padding makes a command of exactly 1200 bytes, which must start
    // nothing. One byte less, 1199, must run the tool and leave a journal line.
    RunCommandCp936(head + std::string(1200 - head.size(), 'a'));
    EXPECT_EQ(journal.Text(), "");
    RunCommandCp936(head + std::string(1199 - head.size(), 'a'));
    EXPECT_NE(journal.Text(), "");
}

TEST(RunCommand, StartsTheCommandAndSkipsOneThatCannotStart) {
    Journal journal(L"run_wide");
    const std::wstring command = L"\"" + kRepairTool + L"\" -x";
    // A program that does not exist must neither stop RunCommand nor write to the journal, so only
    // the second call's line is expected.
    RunCommand(L"\"C:\\pellar-tests\\missing.exe\" -x");
    RunCommand(command.c_str());
    EXPECT_EQ(journal.Text(), "LspRestore\t\"" + Utf8(kRepairTool) + "\" -x\r\n");
}

TEST(CreateShortcutFile, TargetAndWorkingFolderReadBack) {
    const fs::path folder = ScratchFolder(L"shortcut");
    const std::wstring target = L"C:\\My Games\\P\\pellar.exe";
    const fs::path link = folder / L"Pellar2014.lnk";
    CreateShortcutFile(target.c_str(), link.c_str());
    ASSERT_TRUE(fs::exists(link));

    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    IShellLinkW* shell = nullptr;
    ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                             reinterpret_cast<void**>(&shell))));
    IPersistFile* file = nullptr;
    ASSERT_TRUE(SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
    ASSERT_TRUE(SUCCEEDED(file->Load(link.c_str(), STGM_READ)));
    wchar_t path[MAX_PATH] = {};
    wchar_t workingDir[MAX_PATH] = {};
    // SLGP_RAWPATH asks for the path as stored in the link, so it can be compared with the target
    // string unchanged.
    shell->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH);
    shell->GetWorkingDirectory(workingDir, MAX_PATH);
    file->Release();
    shell->Release();
    ::CoUninitialize();
    EXPECT_EQ(std::wstring(path), target);
    // Only the target was passed, so CreateShortcutFile must derive the working folder as the
    // target's parent folder.
    EXPECT_EQ(std::wstring(workingDir), L"C:\\My Games\\P");
}

}  // namespace
