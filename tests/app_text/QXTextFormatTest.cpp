/*
 * Checks how patterns with numbered placeholders are filled from mixed argument types, how floats
 * turn into text, and what is left of a malformed pattern.
 */
#include "app/text/QXTextFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QXTextFormatTest, PlaceholdersTakeTheirArgumentsWhereverTheyStand) {
    EXPECT_EQ(QXTextFormat::Format("{0} {1}", "Level", 12), "Level 12");
    EXPECT_EQ(QXTextFormat::Format("{1}-{0}-{1}", std::string("a"), 7u), "7-a-7");
    EXPECT_EQ(QXTextFormat::Format("{0}%", -50), "-50%");
    EXPECT_EQ(QXTextFormat::Format("{0}/{1}  Time : {2}", 10, 10, 3.5f), "10/10  Time : 3.5");
    EXPECT_EQ(QXTextFormat::Format("no placeholders"), "no placeholders");
}

// A float gets the shortest text that names it, so 0.1f gives "0.1" without the digits of its
// binary error, and 2.0f gives no decimal point.
TEST(QXTextFormatTest, NumbersReadBackAsTheSameNumber) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{3.5f, "3.5"}, {0.1f, "0.1"}, {2.0f, "2"}, {-0.25f, "-0.25"}, {12.34f, "12.34"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QXTextFormat::ToText(c.value), c.text);
    }
}

// Only a valid index with an argument behind it is replaced. Doubled braces become one, so "{{0}}"
// ends as the literal "{0}".
TEST(QXTextFormatTest, ABrokenPatternFromTheDataSetStaysAsWritten) {
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"{1} only one", "{1} only one"}, // no second argument
        {"open {0", "open {0"},
        {"{x} {0}", "{x} A"},
        {"{} {0}", "{} A"},
        {"{{0}} {0}", "{0} A"},
        {"close }} alone }", "close } alone }"},
        {"{99999999} {0}", "{99999999} A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXTextFormat::Format(c.pattern, "A"), c.text) << c.pattern;
    }
}

} // namespace
