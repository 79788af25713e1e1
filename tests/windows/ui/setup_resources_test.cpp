// The installer carries every skin image of the catalogue as a "PNG"
// resource, byte for byte the committed file.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// A Linux path given at build time, as Wine sees it on drive Z:.
std::wstring WinePath(const std::string& unixPath) {
    std::wstring path = L"Z:";
    for (char c : unixPath) path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return path;
}

std::string ReadFile(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SetupResources, CarryEverySkinImageOfTheCatalogue) {
    const std::string skinDir = PELLAR_SKIN_DIR;
    HMODULE setup = ::LoadLibraryExW(WinePath(PELLAR_SETUP_EXE).c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(setup, nullptr);
    std::istringstream catalogue(ReadFile(WinePath(skinDir + "/catalogue.tsv")));
    std::string line;
    std::getline(catalogue, line);  // header
    int images = 0;
    while (std::getline(catalogue, line)) {
        std::istringstream fields(line);
        std::string id, file;
        std::getline(fields, id, '\t');
        std::getline(fields, file, '\t');
        SCOPED_TRACE(file);
        const std::string expected = ReadFile(WinePath(skinDir + "/" + file));
        ASSERT_FALSE(expected.empty());
        HRSRC info = ::FindResourceW(setup, MAKEINTRESOURCEW(std::stoi(id)), L"PNG");
        ASSERT_NE(info, nullptr);
        const void* bytes = ::LockResource(::LoadResource(setup, info));
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::string(static_cast<const char*>(bytes), ::SizeofResource(setup, info)), expected);
        ++images;
    }
    EXPECT_EQ(images, 27);
    ::FreeLibrary(setup);
}

}  // namespace
