/*
 * Checks the fixed-capacity text type. Cp936Path holds at most 259 bytes plus a terminator, and
 * FixedText<8> holds seven. In the cases shown, an assign, append or format that would not fit
 * returns false and leaves the earlier text in place.
 */
#include "core/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FixedText, AssignTakesUpTo259BytesAndRefuses260) {
    Cp936Path text;
    const std::string fits(259, 'a');
    ASSERT_TRUE(text.Assign(fits));
    EXPECT_EQ(text.view(), fits);

    EXPECT_FALSE(text.Assign(std::string(260, 'b')));
    EXPECT_EQ(text.view(), fits) << "a refused assign leaves the text unchanged";
}

TEST(FixedText, AppendRefusesTheByteThatWouldOverflow) {
    Cp936Path text;
    ASSERT_TRUE(text.Assign(std::string(258, 'a')));
    EXPECT_FALSE(text.Append("bc"));
    EXPECT_EQ(text.size(), 258u);
    EXPECT_TRUE(text.Append('b'));
    EXPECT_EQ(text.size(), 259u);
    EXPECT_FALSE(text.Append('c'));
    // Index 259 is the byte after the last stored one and still holds the terminator.
    EXPECT_EQ(text[259], '\0');
}

TEST(FixedText, FormatRefusesOverflowAndKeepsOldText) {
    FixedText<8> text("keep");
    // Eight characters need nine bytes with the terminator, one more than FixedText<8> holds.
    EXPECT_FALSE(text.Format("%s", "12345678"));
    EXPECT_EQ(text.view(), "keep");
    EXPECT_TRUE(text.Format("%d-%d", 12, 3456));
    EXPECT_EQ(text.view(), "12-3456");
    EXPECT_FALSE(text.AppendFormat("%d", 7));
    EXPECT_EQ(text.view(), "12-3456");
}

TEST(FixedText, AppendFormatFillsExactlyToCapacity) {
    FixedText<8> text("ab");
    // %05d pads 42 to 00042, so ab plus five digits makes seven bytes, the most that fits beside
    // the terminator in eight.
    EXPECT_TRUE(text.AppendFormat("%05d", 42));
    EXPECT_EQ(text.view(), "ab00042");
}

TEST(FixedText, AssignFromItsOwnTailIsSafe) {
    Cp936Path text("C:/dir/file");
    // The source view points into the text's own buffer; the expected result shows that the
    // overlapping copy keeps the tail intact.
    ASSERT_TRUE(text.Assign(text.view().substr(3)));
    EXPECT_EQ(text.view(), "dir/file");
}

TEST(FixedText, TruncateNeverLengthens) {
    Cp936Path text("abcdef");
    text.Truncate(10);
    EXPECT_EQ(text.view(), "abcdef");
    text.Truncate(2);
    EXPECT_EQ(text.view(), "ab");
}

}  // namespace
