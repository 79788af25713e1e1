/*
 * Checks both directions of conversion between UTF-16 text and code page 936 bytes. WideToCp936
 * writes into a caller buffer and returns that buffer on success or nullptr on failure, and a
 * character with no code-page form becomes '?'. Cp936ToWide fills a fixed-capacity WideText and
 * refuses text that does not fit, leaving the destination empty.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WideToCp936, ConvertsAndMarksUnmappableCharacters) {
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"\x4E2D\x6587", "\xD6\xD0\xCE\xC4"},           // 中文
        {L"D:\\\x6E38\x620F\\P", "D:\\\xD3\xCE\xCF\xB7\\P"},  // D:\游戏\P
        {L"a\x0E01" L"b", "a?b"},                        // a Thai letter has no code-page-936 form
        {L"", ""},
    };
    for (const auto& [wide, narrow] : cases) {
        char out[kPathBytes];
        // The expected narrow text is streamed with a failed assertion so the failing case can be
        // identified.
        ASSERT_NE(WideToCp936(wide, out, sizeof(out)), nullptr) << narrow;
        EXPECT_EQ(std::string(out), narrow);
    }
}

TEST(WideToCp936, RefusesMissingPointersAndTextsThatDoNotFit) {
    // The buffer starts with "old" so the failed conversion below can be seen to clear it rather
    // than leave stale bytes.
    char out[kPathBytes] = "old";
    EXPECT_EQ(WideToCp936(nullptr, out, sizeof(out)), nullptr);
    EXPECT_EQ(WideToCp936(L"x", nullptr, 10), nullptr);

    // 259 single-byte characters plus the terminator fill 260 bytes and are accepted. The 130
    // double-byte characters below need 260 bytes plus the terminator and are refused.
    const std::wstring fits(259, L'a');
    EXPECT_EQ(WideToCp936(fits.c_str(), out, sizeof(out)), out);
    EXPECT_EQ(std::string(out).size(), 259u);

    const std::wstring tooLong(130, L'\x4E2D');  // 260 bytes without the terminator
    EXPECT_EQ(WideToCp936(tooLong.c_str(), out, sizeof(out)), nullptr);
    EXPECT_STREQ(out, "") << "a failed conversion leaves the destination empty";
}

TEST(Cp936ToWide, ConvertsWithinTheDestination) {
    WidePath wide;
    ASSERT_TRUE(Cp936ToWide("D:\\\xD3\xCE\xCF\xB7", wide));
    EXPECT_EQ(std::wstring(wide.c_str()), L"D:\\\x6E38\x620F");

    // Judging by these two cases, WideText<4> holds three characters and a terminator: "abcd" is
    // refused and leaves it empty, while "abc" fits.
    WideText<4> small;
    EXPECT_FALSE(Cp936ToWide("abcd", small));
    EXPECT_TRUE(small.empty());
    EXPECT_TRUE(Cp936ToWide("abc", small));
}

}  // namespace
