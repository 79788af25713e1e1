// Helpers for the Windows-side tests: scratch folders on drive C: and reading
// back what the code under test wrote.
#pragma once

#include <filesystem>
#include <string>

// A fresh, empty folder C:\pellar-tests\<name>.
std::filesystem::path ScratchFolder(const std::wstring& name);

// The Windows path of a Linux path given at build time (Wine maps / to Z:).
std::wstring FromBuildPath(const char* unixPath);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Points the product programs' journal at a fresh file for one test.
class Journal {
public:
    explicit Journal(const std::wstring& name);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    std::string Text() const { return ReadBytes(path_); }

private:
    std::filesystem::path path_;
};

// The journal holds UTF-8.
std::string Utf8(const std::wstring& wide);
