/*
 * Implements the test helpers: scratch folders under C:\pellar-tests that are emptied on each
 * call, and conversion of build-time paths to drive Z:. It also holds the whole-file byte reads
 * and writes, and the Journal that points PELLAR_JOURNAL at a fresh file while it lives.
 */
#include "test_paths.h"

#include <windows.h>

#include <fstream>
#include <iterator>

std::filesystem::path ScratchFolder(const std::wstring& name) {
    const std::filesystem::path folder = std::filesystem::path(L"C:\\pellar-tests") / name;
    std::error_code ignored;
    // Attributes are reset first so that read-only files left by an earlier run do not block
    // remove_all. Errors are ignored, so a folder that does not exist yet is fine.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(folder, ignored);
    // This is the throwing overload, so a folder that cannot be made fails the test.
    std::filesystem::create_directories(folder);
    return folder;
}

std::wstring FromBuildPath(const char* unixPath) {
    std::wstring path = L"Z:";
    // Each character is widened on its own, so "/build/out" becomes "Z:\build\out".
    for (const char* p = unixPath; *p != 0; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return path;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Journal::Journal(const std::wstring& name) : path_(ScratchFolder(name) / L"journal.log") {
    ::SetEnvironmentVariableW(L"PELLAR_JOURNAL", path_.c_str());
}

// Clearing the variable keeps a later test from writing into this test's journal.
Journal::~Journal() { ::SetEnvironmentVariableW(L"PELLAR_JOURNAL", nullptr); }

std::string Utf8(const std::wstring& wide) {
    const std::u8string text = std::filesystem::path(wide).u8string();
    return std::string(text.begin(), text.end());
}
