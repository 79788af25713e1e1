/*
 * Writes the product's registration. RegisterProduct takes the value table from
 * BuildRegistrationValues and drops rows that did not fit, or whose uninstall key would cut the
 * registered name. It converts each remaining text to UTF-16 and passes it to WriteRegString. That
 * function creates the key in the 32-bit view, sets a REG_SZ value and traces the result in the
 * install log. WriteUninstallData truncates that log, so anything traced earlier is lost, and then
 * writes uninstall.dat laid out from the manifest.
 */
#include "integration/registry.h"

#include <windows.h>

#include <vector>

#include "core/install_log.h"
#include "core/install_state.h"
#include "core/manifest.h"
#include "integration/registry_values.h"
#include "integration/uninstall_layout.h"
#include "platform/codepage.h"
#include "platform/file_system.h"
#include "platform/handles.h"
#include "platform/system.h"

namespace {

// Registry names and value data are converted into these many UTF-16 units.
constexpr std::size_t kKeyNameUnits = 100;
// Value data longer than this many units does not convert, and that value is not written.
constexpr std::size_t kValueDataUnits = 300;

HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
        case RegistryRoot::Users: return HKEY_USERS;
        case RegistryRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
        // LocalMachine falls through to the shared return below, so any unlisted enumerator also
        // maps to HKEY_LOCAL_MACHINE.
        case RegistryRoot::LocalMachine: break;
    }
    return HKEY_LOCAL_MACHINE;
}

}  // namespace

bool WriteRegString(std::string_view rootName, const wchar_t* subKey, const wchar_t* valueName, const wchar_t* data) {
    // Each call appends to the log, so the lines for successive values pile up after the
    // truncation done by WriteUninstallData.
    const InstallLog log = InstallLog::Append();
    const std::wstring_view text = data;

    UniqueKey key;
    const LSTATUS created = ::RegCreateKeyExW(RootKey(MapRootName(rootName)), subKey, 0, nullptr, 0,
                                              KEY_SET_VALUE | kRegistryView, nullptr, key.receive(), nullptr);
    if (created != ERROR_SUCCESS) {
        log.WriteNumberLine("create key error ", static_cast<unsigned long>(created));
    } else {
        const LSTATUS set = ::RegSetValueExW(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                                             static_cast<DWORD>(text.size() * sizeof(wchar_t)));
        if (set != ERROR_SUCCESS) log.WriteNumberLine("set key error ", static_cast<unsigned long>(set));
    }

    Cp936Path narrow;
    // The line needs kPathBytes plus room for the 12-character "value data: " label.
    FixedText<kPathBytes + 16> line;
    // The trace holds the data as code page 936; data too long for a path
    // buffer is traced by its length only.
    if (WideToCp936(data, narrow) && line.Format("value data: %s", narrow.c_str())) {
        log.WriteLine(line.view());
    } else {
        log.WriteLine("value data: ");
    }
    log.WriteNumberLine("len :", static_cast<unsigned long>(text.size()));
    // Failures are only logged. The caller cannot tell a written value from a failed one.
    return true;
}

void WriteUninstallData(const wchar_t* registrationDir) {
    const InstallLog log = InstallLog::Truncate();

    WidePath path;
    if (!path.Assign(registrationDir) || !path.Append(L"\\uninstall.dat")) return;
    if (PathExists(path.c_str())) {
        log.WriteLine("path file exit");
        ::DeleteFileW(path.c_str());
    }

    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // The error is read right after CreateFileW, before the conversion and log calls can change
    // the last-error value.
    const DWORD openError = ::GetLastError();
    Cp936Path narrowPath;
    WideToCp936(path.c_str(), narrowPath);
    log.WriteLine(narrowPath.view());
    if (!file) {
        log.WriteLine("open failed");
        log.WriteNumberLine("error code   ", static_cast<unsigned long>(openError));
        return;
    }
    log.WriteLine("create file succeed");

    // The buffer size depends only on the record count. LayOutUninstallData fills it with the
    // shortcut name, the registered name and the records.
    std::vector<char> bytes(UninstallDataSize(Manifest.UninstallRecords.size()));
    LayOutUninstallData(Manifest.ShortcutName, Manifest.RegisteredName, Manifest.UninstallRecords, bytes);
    DWORD written = 0;
    ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // The handle is closed explicitly, before the 200 ms pause, rather than at the end of the
    // scope.
    file.Reset();
    ::Sleep(200);
}

void RegisterProduct() {
    const RegistrationValues table =
        BuildRegistrationValues(InstallDir.view(), Manifest.RegisteredName, Manifest.UninstallerName,
                                Manifest.QuietUninstallCommand, Manifest.HomePageUrl, InstallOptions.Autorun);
    // The registered name must fit its 100 units within the key name.
    WideText<kKeyNameUnits> registeredName;
    // Converting into exactly kKeyNameUnits shows whether the name would be cut inside the
    // uninstall key.
    const bool nameFits = Cp936ToWide(Manifest.RegisteredName, registeredName);
    const std::string_view uninstallPrefix = kUninstallKeyPrefix;

    for (std::size_t i = 0; i < table.Count; ++i) {
        const RegistryValue& value = table.Values[i];
        if (!value.Fits) continue;
        // When the name does not fit, every value under the uninstall key is skipped, but the
        // product key and Run value are still written.
        if (!nameFits && value.Key.view().starts_with(uninstallPrefix)) continue;
        WidePath key;
        WideText<32> name;
        WideText<kValueDataUnits> data;
        if (!Cp936ToWide(value.Key.view(), key) || !Cp936ToWide(value.Name, name) ||
            !Cp936ToWide(value.Data.view(), data)) {
            continue;
        }
        // Every row in the table is an HKEY_LOCAL_MACHINE value, so the root is fixed.
        WriteRegString("HKLM", key.c_str(), name.c_str(), data.c_str());
    }
}
