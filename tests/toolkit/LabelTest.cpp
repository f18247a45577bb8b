/*
 * Checks how labels measure, wrap and mark links in their text. The wrap test runs once for each
 * script: it measures the text on one line, narrows the label to force breaks, and compares the
 * new size, line count and text with the first ones. The link tests place a label's top-left
 * corner at the origin and measure plain labels holding parts of the same text, which gives the x
 * positions where a link starts and ends. They then ask for the link at points inside and around
 * that span.
 */
#include "UITest.h"

#include "toolkit/widgets/Label.h"

#include <algorithm>

namespace {

struct ScriptCase {
    const char* m_Script;
    const char* m_Font;
    const char* m_Text;
};

class LabelWrap : public UITest, public ::testing::WithParamInterface<ScriptCase> {
protected:
    tk::Label* Make(int width) {
        eng::Object* o = eng::Object::Create("Label", m_RootObject);
        tk::Label* label = o->AddComponent<tk::Label>();
        label->SetFontName(GetParam().m_Font);
        label->SetFontSize(24);
        label->SetDimensions(width, 40);
        label->SetText(GetParam().m_Text);
        return label;
    }
};

// Blanks go too, because wrapping may drop the ones at a line's end. Removing single bytes leaves
// UTF-8 text intact, since neither character's byte occurs within a longer sequence.
std::string WithoutBreaks(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || c == ' '; });
    return s;
}

TEST_P(LabelWrap, WrapsInsideTheWidthAndReportsThePrintedSize) {
    // Wide enough for each sample to stay on one line, which gives the size the wrapped label is
    // compared with.
    tk::Label* label = Make(4000);
    const glm::ivec2 oneLine = label->PrintedSize();
    ASSERT_EQ(label->LineCount(), 1) << GetParam().m_Script;
    ASSERT_GT(oneLine.x, 0);

    // A width just over a third needs at least three lines: a text 600 wide gets 201, and two
    // lines would hold only 402 of it.
    label->SetDimensions(oneLine.x / 3 + 1, 40);
    const glm::ivec2 wrapped = label->PrintedSize();
    EXPECT_GE(label->LineCount(), 3) << GetParam().m_Script;
    EXPECT_LE(wrapped.x, label->Width()) << GetParam().m_Script;
    EXPECT_GT(wrapped.y, 2 * oneLine.y) << GetParam().m_Script;
    // The wrapped text is the same text with line breaks put in.
    const std::string text = label->WrappedText();
    // Breaks stand between lines, not after the last, so three lines have two of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), label->LineCount() - 1);
    EXPECT_EQ(WithoutBreaks(text), WithoutBreaks(GetParam().m_Text)) << GetParam().m_Script;

    // Line spacing adds to every gap between lines.
    const int lines = label->LineCount();
    label->SetSpacingY(10);
    EXPECT_EQ(label->PrintedSize().y, wrapped.y + 10 * (lines - 1));

    // Without word wrap only line feeds break.
    label->SetWordWrap(false);
    EXPECT_EQ(label->LineCount(), 1);
}

// The Thai and Han samples have no blanks, so their breaks must come from the script's own rules,
// while Latin and Hangul can break at blanks. The script also names the test, so it must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LabelWrap,
    ::testing::Values(ScriptCase{"Latin", "Noto Sans", "The quick brown fox jumps over the lazy dog again"},
                      ScriptCase{"Thai", "Noto Sans Thai", "ภาษาไทยเป็นภาษาที่มีระดับเสียงของคำแน่นอน"},
                      ScriptCase{"Hangul", "Noto Sans KR",
                                 "다람쥐 헌 쳇바퀴에 타고파 다람쥐 헌 쳇바퀴에 타고파"},
                      ScriptCase{"Han", "Noto Sans SC", "我能吞下玻璃而不伤身体我能吞下玻璃而不伤身体"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.m_Script); });

TEST_F(UITest, EmptyAndUnknownFontLabelsStillMeasure) {
    eng::Object* o = eng::Object::Create("Label", m_RootObject);
    tk::Label* label = o->AddComponent<tk::Label>();
    // An empty label has no lines at all, not one empty line.
    EXPECT_EQ(label->LineCount(), 0);
    EXPECT_EQ(label->PrintedSize().x, 0);
    label->SetFontName("No Such Font");
    label->SetText("Falls back");
    // An unknown font name must still lead to glyphs with a width.
    EXPECT_GT(label->PrintedSize().x, 0);
}

// A one-line label whose top-left corner is the world origin, and the widths
// of its text's parts as plain labels measure them.
class LabelLinks : public UITest {
protected:
    tk::Label* Make(const std::string& text, eng::TextAlign align = eng::TextAlign::Left) {
        eng::Object* o = eng::Object::Create("Label", m_RootObject);
        tk::Label* label = o->AddComponent<tk::Label>();
        // This pivot is the top-left corner: text runs to positive x and down to negative y.
        label->SetPivot({0.0f, 1.0f});
        label->SetDimensions(600, 100);
        label->SetAlignment(align);
        // Unwrapped lines keep their trailing blanks, which the widths below measure.
        label->SetWordWrap(false);
        label->SetText(text);
        return label;
    }
    // Each call leaves another label at the origin. That doesn't disturb the checks, as they ask
    // one label directly and don't go through the event system.
    int Width(const std::string& plain) { return Make(plain)->PrintedSize().x; }
};

TEST_F(LabelLinks, MarkupShowsItsWordsAndTiesTheLinkToThem) {
    tk::Label* label =
        Make("Read [url=https://example.org/terms]the terms[/url] or [url=file:///tmp/a]a[/url]");
    // The tags take no room, so the label is as large as one with the bare words.
    EXPECT_EQ(label->PrintedSize(), Make("Read the terms or a")->PrintedSize());
    // These are x positions along the line: the first link runs from before to link, the second
    // from after to all.
    const float before = float(Width("Read "));
    const float link = float(Width("Read the terms"));
    const float after = float(Width("Read the terms or "));
    const float all = float(Width("Read the terms or a"));
    const int lineHeight = label->PrintedSize().y;
    const struct {
        const char* name;
        float x, y;
        const char* url;
    } cases[] = {
        {"before the link", before / 2, 10, ""},
        {"on the link's first letter", before + 2, 10, "https://example.org/terms"},
        {"on the link's last letter", link - 2, 10, "https://example.org/terms"},
        {"between the links", (link + after) / 2, 10, ""},
        {"on the second link", (after + all) / 2, 10, "file:///tmp/a"},
        {"right of the text", all + 20, 10, ""},
        {"below the line", before + 10, float(lineHeight) + 10, ""},
        {"above the label", before + 10, -5, ""},
    };
    for (const auto& c : cases) {
        // The table's y counts down from the label's top edge, so it is negated for the world
        // point. An empty string means no link there.
        EXPECT_EQ(label->GetUrlAtPosition({c.x, -c.y, 0.0f}), c.url) << c.name;
    }
}

TEST_F(LabelLinks, ACentredLinkIsFoundWhereItIsDrawn) {
    tk::Label* label = Make("[url=https://example.org]centre[/url]", eng::TextAlign::Center);
    const float width = float(label->PrintedSize().x);
    EXPECT_EQ(label->GetUrlAtPosition({300.0f, -10.0f, 0.0f}), "https://example.org");
    // The text starts at (600 - width) / 2, so a text 100 wide starts at 250 and this point, at
    // 245, is just left of it.
    EXPECT_EQ(label->GetUrlAtPosition({(600.0f - width) / 2 - 5, -10.0f, 0.0f}), "");
    label->GetTransform().SetLocalPosition({100.0f, 50.0f, 0.0f});
    // The point moves with the label: 300 + 100 and -10 + 50.
    EXPECT_EQ(label->GetUrlAtPosition({400.0f, 40.0f, 0.0f}), "https://example.org")
        << "moved with its object";
}

TEST_F(LabelLinks, UnfinishedMarkupShowsAsWritten) {
    // A link without its end tag, an opening tag without its bracket, and an end tag alone: each
    // must stay plain text and give no link.
    for (const char* text :
         {"[url=https://example.org]open", "[url=https://example.org open[/url]", "[/url]"}) {
        tk::Label* label = Make(text);
        EXPECT_EQ(label->WrappedText(), text);
        EXPECT_EQ(label->GetUrlAtPosition({10.0f, -10.0f, 0.0f}), "") << text;
    }
}

} // namespace
