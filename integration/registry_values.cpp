/*
 * Builds, without touching the registry, the code-page-936 texts of every registry value an
 * installation writes. BuildRegistrationValues derives the uninstall key, the product path, and
 * the quoted and quiet uninstall commands once. It then appends rows to a fixed table in write
 * order. Each row carries a Fits flag that tells the writer whether its key and data were built
 * whole. MapRootName turns the writer's root abbreviations into an enumerator.
 */
#include "integration/registry_values.h"

#include "core/install_paths.h"

RegistryRoot MapRootName(std::string_view name) {
    if (name == "HKCR") return RegistryRoot::ClassesRoot;
    if (name == "HKCU") return RegistryRoot::CurrentUser;
    if (name == "HKU") return RegistryRoot::Users;
    if (name == "HKCC") return RegistryRoot::CurrentConfig;
    return RegistryRoot::LocalMachine;
}

// The folder gets a trailing backslash before the command's first word is resolved against it.
bool BuildQuietUninstallCommand(std::string_view installDir, std::string_view command, Cp936Path& out) {
    Cp936Path dir;
    return dir.Assign(installDir) && dir.Append('\\') && BuildInstalledCommand(dir.view(), command, out);
}

namespace {

// "prefix" followed by name, or an empty text that marks the value refused.
Cp936Path Joined(std::string_view prefix, std::string_view name) {
    Cp936Path text;
    // A half-built text is cleared, so an empty key marks the row as refused in the add lambda.
    if (!text.Assign(prefix) || !text.Append(name)) text.Clear();
    return text;
}

}  // namespace

RegistrationValues BuildRegistrationValues(std::string_view installDir, std::string_view registeredName,
                                           std::string_view uninstallerName, std::string_view quietCommand,
                                           std::string_view homePageUrl, bool autorun) {
    const Cp936Path uninstallKey = Joined(kUninstallKeyPrefix, registeredName);
    Cp936Path productPath;
    const bool productFits = productPath.Assign(installDir) && productPath.Append("\\pellar.exe");
    Cp936Path uninstallCommand;
    const bool uninstallFits = uninstallCommand.Format("\"%.*s\\%.*s\"", static_cast<int>(installDir.size()),
                                                       installDir.data(), static_cast<int>(uninstallerName.size()),
                                                       uninstallerName.data());
    Cp936Path quietUninstall;
    const bool quietFits = BuildQuietUninstallCommand(installDir, quietCommand, quietUninstall);
    Cp936Path quotedProduct;
    // The Run value quotes the product path, and is built only when the plain path fitted.
    const bool quotedFits = productFits && quotedProduct.Format("\"%s\"", productPath.c_str());

    RegistrationValues table;
    // A value is written only when its key and data were built whole.
    auto add = [&](std::string_view key, const char* name, std::string_view data, bool dataFits) {
        // At most 11 rows are added, which matches kRegistrationValueCount, so Count stays within
        // the array.
        RegistryValue& value = table.Values[table.Count++];
        value.Name = name;
        // Short-circuit order means a refused row never assigns its key or data, so both stay
        // empty.
        value.Fits = dataFits && !key.empty() && value.Key.Assign(key) && value.Data.Assign(data);
    };
    add(uninstallKey.view(), "DisplayName", registeredName, true);
    add(uninstallKey.view(), "InstallLocation", installDir, true);
    add(uninstallKey.view(), "UninstallString", uninstallCommand.view(), uninstallFits);
    add(uninstallKey.view(), "QuietUninstallString", quietUninstall.view(), quietFits);
    add(uninstallKey.view(), "DisplayIcon", productPath.view(), productFits);
    // Row 6 goes under the product key rather than the uninstall key, so a registered name too
    // long for the uninstall key does not stop it.
    add(kProductKey, "path", productPath.view(), productFits);
    add(uninstallKey.view(), "Publisher", kPublisher, true);
    add(uninstallKey.view(), "URLInfoAbout", homePageUrl, true);
    add(uninstallKey.view(), "URLUpdateInfo", homePageUrl, true);
    add(uninstallKey.view(), "HelpLink", homePageUrl, true);
    // The Run value is appended last, and only when autorun is set, so the table ends with 10 or
    // 11 rows.
    if (autorun) add(kRunKey, "pellar", quotedProduct.view(), quotedFits);
    return table;
}
