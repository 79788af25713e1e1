// The registration steps run in this process against the test prefix's
// registry and folders, read back through the API and the files they leave.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "core/install_log.h"
#include "core/install_state.h"
#include "core/install_worker.h"
#include "integration/cleanup.h"
#include "integration/registry.h"
#include "integration/shortcuts.h"
#include "platform/handles.h"
#include "platform/system.h"
#include "platform/file_system.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Uninstall entry key under HKEY_LOCAL_MACHINE; the helpers below open it through kRegistryView.
const wchar_t* const kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellar2014";
const wchar_t* const kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Result of ReadValue; type and text hold meaning only when found is true.
struct StoredValue {
    bool found = false;
    DWORD type = 0;
    std::wstring text;
};

// Opens the key in kRegistryView and reads at most 1023 characters. It returns found == false when
// either the key or the value cannot be read.
StoredValue ReadValue(HKEY root, const wchar_t* key, const wchar_t* name) {
    StoredValue value;
    UniqueKey opened;
    if (::RegOpenKeyExW(root, key, 0, KEY_QUERY_VALUE | kRegistryView, opened.receive()) != ERROR_SUCCESS) return value;
    wchar_t data[1024] = {};
    // One wchar_t is held back from the size, so the array's last element stays zero and wcslen
    // below always stops inside the buffer.
    DWORD size = sizeof data - sizeof(wchar_t);
    if (::RegQueryValueExW(opened.get(), name, nullptr, &value.type, reinterpret_cast<BYTE*>(data), &size) !=
        ERROR_SUCCESS) {
        return value;
    }
    value.found = true;
    // Up to the first zero: the system may keep a terminator after the text.
    value.text.assign(data, size / sizeof(wchar_t));
    // Drops everything from the first zero onward, so a stored terminator does not count as part
    // of the text.
    value.text.resize(std::wcslen(value.text.c_str()));
    return value;
}

// Removes all subkeys and values through an open handle, then deletes the key itself. If the key
// is absent, both calls just fail, so this also serves as setup.
void DeleteTree(HKEY root, const wchar_t* key) {
    UniqueKey opened;
    if (::RegOpenKeyExW(root, key, 0, KEY_ALL_ACCESS | kRegistryView, opened.receive()) == ERROR_SUCCESS) {
        ::RegDeleteTreeW(opened.get(), nullptr);
    }
    ::RegDeleteKeyExW(root, key, kRegistryView, 0);
}

// Creates every missing key on the path under HKEY_LOCAL_MACHINE in kRegistryView. The ASSERT
// leaves only this helper, not the calling test.
void CreateKey(const std::wstring& key) {
    UniqueKey created;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | kRegistryView,
                                nullptr, created.receive(), nullptr),
              ERROR_SUCCESS);
}

bool KeyExists(const std::wstring& key) {
    UniqueKey opened;
    return ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | kRegistryView, opened.receive()) ==
           ERROR_SUCCESS;
}

std::string LogText() { return ReadBytes(kInstallLogPath); }

// Records the byte count of every RegSetValueExW call this program makes.
// Wine stores a terminating zero with every REG_SZ value whatever count it
// is given (Windows stores exactly the count), so the count is taken where
// the program hands it to the system: the entry of this module's import table.
class SetValueRecorder {
public:
    // Installing the recorder points the import slot at Record, and destruction points it back at
    // the saved original. Because the slot is shared process state, only one recorder should exist
    // at a time.
    SetValueRecorder() { Patch(reinterpret_cast<void*>(&Record)); }
    ~SetValueRecorder() { Patch(reinterpret_cast<void*>(original_)); }
    SetValueRecorder(const SetValueRecorder&) = delete;
    SetValueRecorder& operator=(const SetValueRecorder&) = delete;

    // One list shared by every recorder and kept between tests, so each test clears it before
    // patching.
    static std::vector<std::pair<std::wstring, DWORD>>& Calls() {
        static std::vector<std::pair<std::wstring, DWORD>> calls;
        return calls;
    }
    // Is false when the executable has no by-name import of RegSetValueExW from advapi32.dll;
    // calls made by other modules are never seen.
    bool patched() const { return slot_ != nullptr; }

private:
    using SetValueFn = LSTATUS(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);
    // Captured on the first Patch and kept for the life of the process, so each later restore
    // writes the real function back.
    static inline SetValueFn original_ = nullptr;

    // A null value name is recorded as an empty string. The call is then forwarded unchanged and
    // its status returned.
    static LSTATUS WINAPI Record(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD count) {
        Calls().emplace_back(name != nullptr ? name : L"", count);
        return original_(key, name, reserved, type, data, count);
    }

    // Makes the slot's page writable for the single pointer store, then restores the page's
    // previous protection.
    void Patch(void* target) {
        if (slot_ == nullptr) slot_ = FindSlot();
        if (slot_ == nullptr) return;
        if (original_ == nullptr) original_ = reinterpret_cast<SetValueFn>(*slot_);
        DWORD old = 0;
        ::VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &old);
        *slot_ = target;
        ::VirtualProtect(slot_, sizeof *slot_, old, &old);
    }

    // Walks the main executable's import descriptors to find advapi32.dll, compared
    // case-insensitively. It steps through the name thunks and address thunks in parallel, so the
    // matching name's index gives the address slot. Imports by ordinal are skipped because they
    // carry no name. It returns nullptr when nothing matches.
    static void** FindSlot() {
        auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name != 0;
             ++imp) {
            if (::lstrcmpiA(reinterpret_cast<char*>(base + imp->Name), "advapi32.dll") != 0) continue;
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::string_view(reinterpret_cast<const char*>(byName->Name)) == "RegSetValueExW") {
                    return reinterpret_cast<void**>(&slots->u1.Function);
                }
            }
        }
        return nullptr;
    }

    // Found lazily per instance and left null when the import is absent.
    void** slot_ = nullptr;
};

// Sets the install folder in shared state; a failed ASSERT ends only this helper.
void SetInstallDir(const char* dir) { ASSERT_TRUE(InstallDir.Assign(dir)); }

// Each "\n" becomes "\r\n" with no check of the byte before it, so an existing "\r\n" turns into
// "\r\r\n". Empty input writes nothing.
TEST(WriteInTextMode, WritesLineFeedsAsCarriageReturnLineFeed) {
    const fs::path file = ScratchFolder(L"text_mode") / L"out.txt";
    const struct {
        std::string bytes, written;
    } cases[] = {
        {"abc", "abc"}, {"a\nb", "a\r\nb"}, {"\n\nx\n", "\r\n\r\nx\r\n"}, {"", ""}, {"a\r\n", "a\r\r\n"},
    };
    for (const auto& c : cases) {
        {
            // The inner scope closes the file before it is read back, because it was opened with
            // no sharing.
            UniqueFile out(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
            ASSERT_TRUE(out.valid());
            WriteInTextMode(out.get(), c.bytes);
        }
        EXPECT_EQ(ReadBytes(file), c.written);
    }
}

// Each call writes into a fresh tree, creating missing intermediate keys such as Created\Deep. The
// expected counts are 2 bytes per UTF-16 unit: 10 characters give 20, two characters give 4, and
// empty text gives 0.
TEST(WriteRegString, StoresTheTextWithoutTerminatorAndTracesIt) {
    DeleteTree(HKEY_LOCAL_MACHINE, L"SOFTWARE\\PellarTest");
    InstallLog::Truncate();
    SetValueRecorder::Calls().clear();
    {
        const SetValueRecorder recorder;
        ASSERT_TRUE(recorder.patched());
        EXPECT_TRUE(WriteRegString("HKLM", L"SOFTWARE\\PellarTest\\Created\\Deep", L"Ten", L"0123456789"));
        EXPECT_TRUE(WriteRegString("HKLM", L"SOFTWARE\\PellarTest", L"Chinese", L"游戏"));
        EXPECT_TRUE(WriteRegString("HKLM", L"SOFTWARE\\PellarTest", L"Empty", L""));
    }
    // The byte counts handed to the system leave out the terminating zero.
    EXPECT_EQ(SetValueRecorder::Calls(), (std::vector<std::pair<std::wstring, DWORD>>{
                                             {L"Ten", 20}, {L"Chinese", 4}, {L"Empty", 0}}));

    const StoredValue ten = ReadValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\PellarTest\\Created\\Deep", L"Ten");
    ASSERT_TRUE(ten.found);
    EXPECT_EQ(ten.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(ten.text, L"0123456789");
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\PellarTest", L"Chinese").text, L"游戏");
    EXPECT_TRUE(ReadValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\PellarTest", L"Empty").found);
    // Written in the 32-bit view only.
    UniqueKey native;
    EXPECT_NE(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\PellarTest", 0, KEY_READ | KEY_WOW64_64KEY,
                              native.receive()),
              ERROR_SUCCESS);

    // The log shows the text in code page 936 bytes, which for the two-character value are the
    // bytes the code-page tests expect for it. It then shows "len :" with the character count, not
    // the byte count.
    EXPECT_EQ(LogText(),
              "value data: 0123456789\r\nlen :10\r\n"
              "value data: \xD3\xCE\xCF\xB7\r\nlen :2\r\n"
              "value data: \r\nlen :0\r\n");
}

// Only the short form "HKCU" selects the current user in these cases. The long form, lower-case
// "hklm" and an empty name all land in local machine.
TEST(WriteRegString, RootNamesOtherThanTheShortFormsMeanLocalMachine) {
    const struct {
        const char* rootName;
        HKEY root;
    } cases[] = {
        {"HKCU", HKEY_CURRENT_USER},
        {"hklm", HKEY_LOCAL_MACHINE},
        {"HKEY_CURRENT_USER", HKEY_LOCAL_MACHINE},
        {"", HKEY_LOCAL_MACHINE},
    };
    for (const auto& c : cases) {
        DeleteTree(HKEY_CURRENT_USER, L"Software\\PellarRootTest");
        DeleteTree(HKEY_LOCAL_MACHINE, L"Software\\PellarRootTest");
        WriteRegString(c.rootName, L"Software\\PellarRootTest", L"v", L"x");
        EXPECT_TRUE(ReadValue(c.root, L"Software\\PellarRootTest", L"v").found) << c.rootName;
        // The value must be in exactly one root, so the other root is checked for its absence.
        const HKEY other = c.root == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        EXPECT_FALSE(ReadValue(other, L"Software\\PellarRootTest", L"v").found) << c.rootName;
    }
}

// Creating the key fails, yet WriteRegString still returns true. It logs "create key error "
// followed by the code, then the usual value and length lines.
TEST(WriteRegString, AKeyThatCannotBeCreatedLeavesItsErrorCode) {
    InstallLog::Truncate();
    // A key name has at most 255 characters.
    const std::wstring tooLong = L"SOFTWARE\\" + std::wstring(300, L'k');
    EXPECT_TRUE(WriteRegString("HKLM", tooLong.c_str(), L"v", L"x"));
    const std::string log = LogText();
    EXPECT_TRUE(log.starts_with("create key error ")) << log;
    EXPECT_TRUE(log.ends_with("\r\nvalue data: x\r\nlen :1\r\n")) << log;
    // The code starts after the 17 characters of "create key error " and ends at the first CR.
    const std::string code = log.substr(17, log.find('\r') - 17);
    EXPECT_GT(std::stoul(code), 0ul) << log;
}

// The table's order is also the expected order of the writes, since the recorded counts are
// compared as a sequence.
TEST(RegisterProduct, WritesTheValueTableAndTheRunValueOnlyWithAutorun) {
    const std::wstring dir = L"C:\\Program Files\\pellar2014";
    const std::wstring product = dir + L"\\pellar.exe";
    const struct {
        const wchar_t* key;
        const wchar_t* name;
        std::wstring data;
    } expected[] = {
        {kUninstallKey, L"DisplayName", L"Pellar2014"},
        {kUninstallKey, L"InstallLocation", dir},
        {kUninstallKey, L"UninstallString", L"\"" + dir + L"\\Uninstall.exe\""},
        {kUninstallKey, L"QuietUninstallString", L"\"" + dir + L"\\Uninstall.exe\" -s"},
        {kUninstallKey, L"DisplayIcon", product},
        {L"SOFTWARE\\ostra\\pellar", L"path", product},
        {kUninstallKey, L"Publisher", L"Halvex"},
        {kUninstallKey, L"URLInfoAbout", L"https://www.halvex.com/"},
        {kUninstallKey, L"URLUpdateInfo", L"https://www.halvex.com/"},
        {kUninstallKey, L"HelpLink", L"https://www.halvex.com/"},
    };

    for (const bool autorun : {false, true}) {
        SCOPED_TRACE(autorun ? "autorun" : "no autorun");
        DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey);
        DeleteTree(HKEY_LOCAL_MACHINE, L"SOFTWARE\\ostra");
        ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKey, L"pellar");
        // The Run value is removed both through the default view above and through kRegistryView
        // here, so neither view keeps a leftover from an earlier run.
        UniqueKey run;
        ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE | kRegistryView, run.receive());
        ::RegDeleteValueW(run.get(), L"pellar");
        // Resetting the shared install state first makes both passes start from the same globals
        // before the folder and options are set.
        ResetInstallState();
        SetInstallDir("C:\\Program Files\\pellar2014");
        InstallOptions.Autorun = autorun;
        InstallLog::Truncate();
        SetValueRecorder::Calls().clear();
        {
            const SetValueRecorder recorder;
            ASSERT_TRUE(recorder.patched());
            RegisterProduct();
        }

        std::vector<std::pair<std::wstring, DWORD>> expectedCounts;
        std::string expectedLog;
        for (const auto& v : expected) {
            const StoredValue stored = ReadValue(HKEY_LOCAL_MACHINE, v.key, v.name);
            ASSERT_TRUE(stored.found) << Utf8(v.name);
            EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << Utf8(v.name);
            EXPECT_EQ(stored.text, v.data) << Utf8(v.name);
            // 2 bytes per UTF-16 unit with no terminator, matching the log's character count.
            expectedCounts.emplace_back(v.name, static_cast<DWORD>(2 * v.data.size()));
            expectedLog += "value data: " + Utf8(v.data) + "\r\nlen :" + std::to_string(v.data.size()) + "\r\n";
        }
        const StoredValue runValue = ReadValue(HKEY_LOCAL_MACHINE, kRunKey, L"pellar");
        EXPECT_EQ(runValue.found, autorun);
        if (autorun) {
            EXPECT_EQ(runValue.text, L"\"" + product + L"\"");
            // The Run value is the program path in double quotes, so it is two characters longer
            // than the path.
            expectedCounts.emplace_back(L"pellar", static_cast<DWORD>(2 * (product.size() + 2)));
            expectedLog += "value data: \"" + Utf8(product) + "\"\r\nlen :" + std::to_string(product.size() + 2) +
                           "\r\n";
        }
        EXPECT_EQ(LogText(), expectedLog);
        EXPECT_EQ(SetValueRecorder::Calls(), expectedCounts);
    }
}

// The log path is seeded with an earlier line that the expected text no longer contains, so the
// call starts the log afresh. uninstall.dat starts at 2000 bytes and must end at exactly 832, so
// it is replaced rather than overwritten in place. It holds a 64-byte zero-padded shortcut name
// and then a 128-byte zero-padded name at offset 64.
TEST(WriteUninstallData, StartsTheLogAndReplacesTheFile) {
    const fs::path dir = ScratchFolder(L"uninstall_data");
    WriteBytes(L"C:\\windows\\install.log", "lines of an earlier step\r\n");
    WriteBytes(dir / L"uninstall.dat", std::string(2000, 'o'));

    WriteUninstallData(dir.c_str());

    EXPECT_EQ(LogText(), "path file exit\r\nC:\\pellar-tests\\uninstall_data\\uninstall.dat\r\ncreate file succeed\r\n");
    const std::string bytes = ReadBytes(dir / L"uninstall.dat");
    ASSERT_EQ(bytes.size(), 832u);
    EXPECT_EQ(bytes.substr(0, 64), "Pellar2014.lnk" + std::string(50, '\0'));
    EXPECT_EQ(bytes.substr(64, 128), "Pellar2014" + std::string(118, '\0'));
}

TEST(WriteUninstallData, AFileThatCannotBeCreatedIsLoggedWithItsErrorCode) {
    const fs::path dir = ScratchFolder(L"uninstall_data_missing") / L"absent";
    // The folder does not exist, so opening the file fails with error 3, the Win32 path-not-found
    // code. The folder must not be created as a side effect.
    WriteUninstallData(dir.c_str());
    EXPECT_EQ(LogText(), "C:\\pellar-tests\\uninstall_data_missing\\absent\\uninstall.dat\r\nopen failed\r\n"
                         "error code   3\r\n");
    EXPECT_FALSE(fs::exists(dir));
}

// Builds a 448-byte zero-filled header with the identification text at offset 0 and the
// application id at offset 64.
std::string InnoHeader(const std::string& appId) {
    std::string header(448, '\0');
    const std::string id = "Inno Setup Uninstall Log (b)";
    header.replace(0, id.size(), id);
    header.replace(64, appId.size(), appId);
    return header;
}

// Without any file the read fails. The own uninstall.dat is read when it is alone, and once
// unins000.dat appears it is preferred: its identification text goes into ShortcutFile and its
// application id into Name.
TEST(ReadOldUninstallHeader, PrefersTheInnoSetupLog) {
    const fs::path dir = ScratchFolder(L"old_header");
    OldUninstallHeader header;
    EXPECT_FALSE(ReadOldUninstallHeader(dir.c_str(), header));

    std::string ours(832, '\0');
    ours.replace(0, 14, "Pellar2014.lnk");
    ours.replace(64, 10, "Pellar2014");
    WriteBytes(dir / L"uninstall.dat", ours);
    ASSERT_TRUE(ReadOldUninstallHeader(dir.c_str(), header));
    EXPECT_EQ(header.ShortcutFile.view(), L"Pellar2014.lnk");
    EXPECT_EQ(header.Name.view(), L"Pellar2014");

    WriteBytes(dir / L"unins000.dat", InnoHeader("{PELLAR-2013}"));
    ASSERT_TRUE(ReadOldUninstallHeader(dir.c_str(), header));
    EXPECT_EQ(header.ShortcutFile.view(), L"Inno Setup Uninstall Log (b)");
    EXPECT_EQ(header.Name.view(), L"{PELLAR-2013}");

    // A log cut inside the application id: the missing bytes count as zero.
    WriteBytes(dir / L"unins000.dat", InnoHeader("{PELLAR-2013}").substr(0, 68));
    ASSERT_TRUE(ReadOldUninstallHeader(dir.c_str(), header));
    EXPECT_EQ(header.Name.view(), L"{PEL");
}

// Deleting a name removes both the plain key and its "_is1" form. A "_is1" key with a subkey
// survives, so the deletion is not recursive. A name containing a backslash, or an empty name,
// deletes nothing, and the parent Uninstall key itself stays.
TEST(DeleteUninstallKeys, DeletesBothFormsAndNothingElse) {
    const std::wstring prefix = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
    for (const wchar_t* name : {L"PellarOld", L"PellarOld_is1", L"PellarKept", L"PellarKept_is1\\Sub"}) {
        CreateKey(prefix + name);
    }
    DeleteUninstallKeys(L"PellarOld");
    EXPECT_FALSE(KeyExists(prefix + L"PellarOld"));
    EXPECT_FALSE(KeyExists(prefix + L"PellarOld_is1"));

    // A key with subkeys stays; a name that is not one plain key name deletes nothing.
    DeleteUninstallKeys(L"PellarKept");
    EXPECT_FALSE(KeyExists(prefix + L"PellarKept"));
    EXPECT_TRUE(KeyExists(prefix + L"PellarKept_is1\\Sub"));
    DeleteUninstallKeys(L"PellarKept_is1\\Sub");
    DeleteUninstallKeys(L"");
    EXPECT_TRUE(KeyExists(prefix + L"PellarKept_is1\\Sub"));
    EXPECT_TRUE(KeyExists(prefix.substr(0, prefix.size() - 1)));
    // Removes the leftover test key together with its subkey.
    DeleteTree(HKEY_LOCAL_MACHINE, (prefix + L"PellarKept_is1").c_str());
}

// The shortcut folders as Windows has them in every profile.
struct ShortcutFolders {
    // Resolves the three shortcut locations and makes sure the pinned taskbar folder exists. It
    // then removes any earlier links and the whole program group, so each test starts without
    // shortcuts. Here GetSpecialFolderPath(CSIDL_APPDATA) yields the Quick Launch folder, as
    // Shortcuts.SpecialFolders checks.
    ShortcutFolders() {
        quickLaunch = GetSpecialFolderPath(CSIDL_APPDATA).c_str();
        desktop = GetSpecialFolderPath(CSIDL_COMMON_DESKTOPDIRECTORY).c_str();
        group = fs::path(GetSpecialFolderPath(CSIDL_COMMON_PROGRAMS).c_str()) / L"Pellar2014";
        fs::create_directories(quickLaunch / L"User Pinned" / L"TaskBar");
        for (const fs::path& link : {QuickLink(), PinnedLink(), DesktopLink()}) fs::remove(link);
        fs::remove_all(group);
    }
    fs::path QuickLink() const { return quickLaunch / L"Pellar2014.lnk"; }
    fs::path PinnedLink() const { return quickLaunch / L"User Pinned" / L"TaskBar" / L"Pellar2014.lnk"; }
    fs::path DesktopLink() const { return desktop / L"Pellar2014.lnk"; }

    fs::path quickLaunch, desktop, group;
};

TEST(Shortcuts, SpecialFolders) {
    const std::wstring quick = GetSpecialFolderPath(CSIDL_APPDATA).c_str();
    EXPECT_TRUE(quick.ends_with(L"\\AppData\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch")) << Utf8(quick);
    EXPECT_TRUE(GetSpecialFolderPath(CSIDL_COMMON_DESKTOPDIRECTORY).view().ends_with(L"\\Desktop"));
    // An id the test expects to have no folder gives an empty path.
    EXPECT_TRUE(GetSpecialFolderPath(0x7F).empty());
}

TEST(Shortcuts, QuickLaunchPinAndDesktopReplaceEarlierOnes) {
    const ShortcutFolders folders;
    SetInstallDir("C:\\Games\\P");
    // A stale pinned shortcut without a Quick Launch shortcut is replaced anyway.
    WriteBytes(folders.PinnedLink(), "stale");
    WriteBytes(folders.DesktopLink(), "stale");

    CreateQuickLaunchAndPin();
    for (const fs::path& link : {folders.QuickLink(), folders.PinnedLink(), folders.DesktopLink()}) {
        const std::string bytes = ReadBytes(link);
        // A shell link starts with its 76-byte header (size 0x4C).
        ASSERT_GE(bytes.size(), 76u) << link.string();
        // The first four bytes are that header size as a little-endian 32-bit value.
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x4C\0\0\0", 4)) << link.string();
    }

    // Again, over its own shortcuts: still exactly one of each.
    CreateQuickLaunchAndPin();
    // Only one entry may remain in the pinned folder, so a second run must replace its own
    // shortcut rather than add another.
    std::vector<fs::path> pinned;
    for (const auto& entry : fs::directory_iterator(folders.quickLaunch / L"User Pinned" / L"TaskBar")) {
        pinned.push_back(entry.path().filename());
    }
    EXPECT_EQ(pinned, std::vector<fs::path>{L"Pellar2014.lnk"});
}

TEST(Shortcuts, StartMenuGroupHoldsThreeShortcuts) {
    const ShortcutFolders folders;
    SetInstallDir("C:\\Games\\P");
    CreateStartMenuShortcuts();
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folders.group)) names.push_back(entry.path().filename().wstring());
    // Directory iteration order is unspecified, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Pellar2014.lnk", L"修复LSP.lnk", L"卸载 Pellar2014.lnk"}));
}

// The whole worker with the shortcut option cleared and autorun set (the
// choices a custom install can make): no Quick Launch, pin, desktop shortcut
// or icon tool, but the group and the Run value.
TEST(InstallWorker, WithoutTheShortcutOption) {
    const ShortcutFolders folders;
    const fs::path dir = ScratchFolder(L"worker_no_shortcuts");
    Journal journal(L"worker_journal");
    ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKey, L"pellar");
    ResetInstallState();
    SetInstallDir("C:\\pellar-tests\\worker_no_shortcuts");
    InstallOptions.QuickLaunch = false;
    InstallOptions.Autorun = true;

    // The worker runs on this thread with a null argument and is expected to have set
    // InstallFinished when it returns.
    InstallWorker(nullptr);

    EXPECT_TRUE(InstallFinished);
    EXPECT_TRUE(fs::is_regular_file(dir / L"pellar.exe"));
    EXPECT_FALSE(fs::exists(folders.QuickLink()));
    EXPECT_FALSE(fs::exists(folders.PinnedLink()));
    EXPECT_FALSE(fs::exists(folders.DesktopLink()));
    EXPECT_TRUE(fs::exists(folders.group / L"Pellar2014.lnk"));
    const std::string text = journal.Text();
    EXPECT_EQ(text.find("ZOVuzaz"), std::string::npos) << text;
    EXPECT_NE(text.find("UsageReport"), std::string::npos) << text;
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kRunKey, L"pellar").text,
              L"\"C:\\pellar-tests\\worker_no_shortcuts\\pellar.exe\"");
    ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKey, L"pellar");
}

}  // namespace
