/*
 * Pins down the edge cases of the string helpers: which fallback a missing text gets, how prefixes
 * and lengths are counted, and which numbers are refused. The tests are independent of each other;
 * only the first needs a string manager.
 */
#include "tagdata/strings/QXString.h"
#include "tagdata/strings/QXStringUtil.h"
#include "tagdata/strings/QXTagStringConvert.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace QXTag;

TEST(TagStringConvert, FallbacksForMissingTexts) {
    QXStringManager strings;
    strings.Initialize(TranslateType::ENG, false, 0);
    strings.GetOrCreateEntry(257).SetValue("Hint");
    // The entry exists but gets no value, which is a different case from the unknown id 999: its
    // fallback carries the id.
    strings.GetOrCreateEntry(258);
    EXPECT_EQ(QXTagStringConvert::GetText(nullptr, 257), std::nullopt);
    EXPECT_EQ(QXTagStringConvert::GetText(&strings, 0), "");
    EXPECT_EQ(QXTagStringConvert::GetText(&strings, 257), "Hint");
    EXPECT_EQ(QXTagStringConvert::GetText(&strings, 258), "[EmptyString] 258");
    EXPECT_EQ(QXTagStringConvert::GetText(&strings, 999), "[EmptyString]");
}

TEST(StringUtil, PrefixesAndTruncation) {
    struct PrefixCase {
        std::string Text;
        std::string Prefix;
        std::string Added;
        std::string Removed;
    };
    // "ab" is only part of the prefix, so it gets the whole of it: "abcab". An empty text stays
    // empty, and case counts.
    const PrefixCase cases[] = {{"ab", "abc", "abcab", "ab"},
                                {"abcd", "abc", "abcd", "d"},
                                {"", "abc", "", ""},
                                {"ab", "", "ab", "ab"},
                                {"Abc", "abc", "abcAbc", "Abc"}};
    for (const auto& c : cases) {
        // The helpers change their argument in place, so each gets its own copy.
        std::string added = c.Text;
        QXStringUtil::AddPrefix(added, c.Prefix);
        EXPECT_EQ(added, c.Added) << c.Text << " " << c.Prefix;
        std::string removed = c.Text;
        QXStringUtil::RemovePrefix(removed, c.Prefix);
        EXPECT_EQ(removed, c.Removed) << c.Text << " " << c.Prefix;
    }
    EXPECT_EQ(QXStringUtil::Truncate("abcdef", 3, "..."), "abc...");
    EXPECT_EQ(QXStringUtil::Truncate("abc", 3, "..."), "abc");
    // The limit counts characters, not bytes: each of the first two takes three bytes in UTF-8,
    // and a limit of 1 keeps one of them whole.
    EXPECT_EQ(QXStringUtil::Truncate("\xED\x9E\x8C\xED\x8A\xB8!", 1, "~"), "\xED\x9E\x8C~");
    EXPECT_EQ(QXStringUtil::PrependNewlines(2, "x"), "\n\nx");
    EXPECT_EQ(QXStringUtil::PrependNewlines(-1, "x"), "x");
    EXPECT_TRUE(QXStringUtil::IsEmptyOrZero("0"));
    EXPECT_FALSE(QXStringUtil::IsEmptyOrZero("00"));
    EXPECT_TRUE(QXStringUtil::ContainsAsciiLetter("12a"));
    EXPECT_FALSE(QXStringUtil::ContainsAsciiLetter("12\xC3\xBC"));
}

TEST(StringUtil, NumbersAndJoins) {
    EXPECT_EQ(QXString::ToIntOrZero(""), 0);
    EXPECT_EQ(QXString::ToIntOrZero("-42"), -42);
    EXPECT_THROW(QXString::ToIntOrZero("4x"), std::invalid_argument);
    // One more than the largest 32-bit int; the exception is the same as for text that is not a
    // number.
    EXPECT_THROW(QXString::ToIntOrZero("2147483648"), std::invalid_argument);
    EXPECT_EQ(QXString::JoinWithSpaces({}), std::nullopt);
    // Each part gets a space before it, the first one too.
    EXPECT_EQ(QXString::JoinWithSpaces({"a", "1"}), " a 1");
}
