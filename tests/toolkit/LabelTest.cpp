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

std::string WithoutBreaks(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || c == ' '; });
    return s;
}

TEST_P(LabelWrap, WrapsInsideTheWidthAndReportsThePrintedSize) {
    tk::Label* label = Make(4000);
    const glm::ivec2 oneLine = label->PrintedSize();
    ASSERT_EQ(label->LineCount(), 1) << GetParam().m_Script;
    ASSERT_GT(oneLine.x, 0);

    label->SetDimensions(oneLine.x / 3 + 1, 40);
    const glm::ivec2 wrapped = label->PrintedSize();
    EXPECT_GE(label->LineCount(), 3) << GetParam().m_Script;
    EXPECT_LE(wrapped.x, label->Width()) << GetParam().m_Script;
    EXPECT_GT(wrapped.y, 2 * oneLine.y) << GetParam().m_Script;
    // The wrapped text is the same text with line breaks put in.
    const std::string text = label->WrappedText();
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
    EXPECT_EQ(label->LineCount(), 0);
    EXPECT_EQ(label->PrintedSize().x, 0);
    label->SetFontName("No Such Font");
    label->SetText("Falls back");
    EXPECT_GT(label->PrintedSize().x, 0);
}

} // namespace
