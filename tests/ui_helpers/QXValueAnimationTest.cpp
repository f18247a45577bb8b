/*
 * Tests number grouping in QXNumberText and the counting label QXValueAnimation built on a grouped
 * text. The fixture builds a one-second animation, steps it frame by frame and parses the label
 * back into integers, so the checks see what a player would see. Text lookup is global state that
 * one test replaces and TearDown restores.
 */
#include "tests/ui_helpers/HelperTest.h"

#include "app/text/QXTextLookup.h"
#include "tests/support/ScopedEnv.h"
#include "ui/helpers/QXNumberText.h"
#include "ui/helpers/QXValueAnimation.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Works for comma grouping only, which the fixture's locale setting ensures. std::stoll throws on
// text that doesn't start with a number, so a label with a prefix can't go through here.
std::int64_t Parse(std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
}

class QXValueAnimationTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        m_Anim = Build<QXValueAnimation>(R"("type": "QXValueAnimation", "m_DurationTime": 1)");
        ASSERT_NE(m_Anim, nullptr);
    }
    void TearDown() override {
        // Removes the lookup function a test may have installed, so that it doesn't carry over
        // into later tests.
        QXTextLookup::SetSource(nullptr);
        HelperTest::TearDown();
    }
    // Every value shown, one per frame, until the animation ends.
    std::vector<std::int64_t> Run() {
        std::vector<std::int64_t> shown;
        // The playing state is tested before the step, so the value shown on the closing frame is
        // recorded too. The cap of 100 frames, ten seconds, ends the loop if the animation never
        // finishes.
        for (int i = 0; i < 100 && m_Anim->IsPlaying(); ++i) {
            Frames();
            shown.push_back(Parse(m_Label->Text()));
        }
        return shown;
    }

    QXValueAnimation* m_Anim = nullptr;
    // The texts below group with commas, as a locale without a separator does.
    ScopedEnv m_Locale{"LC_ALL", "C"};
};

TEST(QXNumberTextTest, N0GroupsThousandsWithTheGivenSeparator) {
    // An empty separator falls back to a comma. The smallest 64-bit value is there because its
    // magnitude, 9223372036854775808, is one more than the type can hold, so simply negating it
    // would overflow. The French text is split into two literals because the digits 500 would
    // otherwise be read as part of the hex escape.
    const struct {
        std::int64_t value;
        const char* separator;
        const char* text;
    } cases[] = {
        {0, ".", "0"},
        {999, ".", "999"},
        {1000, ".", "1.000"},
        {12345, "", "12,345"}, // a locale that groups with nothing
        {-1234567, ",", "-1,234,567"},
        // French groups with a narrow no-break space, three bytes in UTF-8.
        {1500, "\xE2\x80\xAF",
         "1\xE2\x80\xAF"
         "500"},
        {std::numeric_limits<std::int64_t>::min(), ".", "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXNumberText::N0(c.value, c.separator), c.text) << c.value;
    }
}

TEST_F(QXValueAnimationTest, FormatsForEachValueType) {
    // Answers for a single id, so the word "Best" in the result proves which text was looked up.
    QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
        return id == QXValueAnimation::BestScoreTextId ? std::optional<std::string>("Best") : std::nullopt;
    });
    EXPECT_EQ(QXValueAnimation::Format(QXValueType::Normal, 12345), "12,345");
    EXPECT_EQ(QXValueAnimation::Format(QXValueType::BestScore, 12345), "Best   12,345");
    EXPECT_EQ(QXValueAnimation::Format(QXValueType::Percentage, 1500), "+1,500%");
}

TEST_F(QXValueAnimationTest, CountsTowardTheTargetWithoutPassingIt) {
    // Counting down is run as well, since clamping and rounding may go wrong in one direction
    // alone.
    const struct { std::int64_t from, to; } runs[] = {{100, 200}, {200, 100}};
    for (const auto& r : runs) {
        m_Anim->PlayAnimation(r.from, r.to);
        const std::vector<std::int64_t> shown = Run();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), r.to) << r.from << " to " << r.to;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_LE(std::min(r.from, r.to), shown[i]);
            EXPECT_LE(shown[i], std::max(r.from, r.to));
            if (i > 0) {
                EXPECT_TRUE(r.to > r.from ? shown[i] >= shown[i - 1] : shown[i] <= shown[i - 1])
                    << "frame " << i << " of " << r.from << " to " << r.to;
            }
        }
        // One second at 0.1 s a frame gives about ten values.
        EXPECT_GT(shown.size(), 5u) << "it counts over the duration, not at once";
    }
}

TEST_F(QXValueAnimationTest, EndCallbackRunsOnceAndSetAndClearStopTheCount) {
    int ends = 0;
    m_Anim->SetFunc([&] { ++ends; });
    m_Anim->PlayAnimation(0, 50);
    Run();
    EXPECT_EQ(ends, 1);

    // The count is cut off after 0.2 s of its one second. The 20 frames after Set run well past
    // the original end, so a count still alive would overwrite 777 or raise ends to 2.
    m_Anim->PlayAnimation(0, 5000);
    Frames(2);
    m_Anim->Set(777);
    EXPECT_FALSE(m_Anim->IsPlaying());
    EXPECT_EQ(m_Label->Text(), "777");
    Frames(20);
    EXPECT_EQ(m_Label->Text(), "777");
    EXPECT_EQ(ends, 1);
    m_Anim->Clear();
    EXPECT_EQ(m_Label->Text(), "0");
}

} // namespace
