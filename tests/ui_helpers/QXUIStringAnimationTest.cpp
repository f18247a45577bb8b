/*
 * Drives the typewriter text component with fixed frames and compares the label after each
 * stretch. At 40 characters a second and 0.1 s a frame, four characters are due per frame, and the
 * expected strings are built on that figure. The fixture also counts end callbacks in m_Ends.
 */
#include "tests/ui_helpers/HelperTest.h"

#include "engine/core/Transform.h"
#include "ui/helpers/QXUIStringAnimation.h"

#include <string>

namespace {

// 47 characters: ten, a line feed, then 36 more. Without pauses they take just under 1.2 s.
constexpr const char* kText = "abcdefghij\nklmnopqrstuvwxyz0123456789ABCDEFGHIJ";

class QXUIStringAnimationTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        m_Anim = Build<QXUIStringAnimation>(R"("type": "QXUIStringAnimation", "m_charsPerSecond": 40)");
        ASSERT_NE(m_Anim, nullptr);
        m_Anim->SetEventHandler([this] { ++m_Ends; });
    }

    QXUIStringAnimation* m_Anim = nullptr;
    int m_Ends = 0;
};

TEST_F(QXUIStringAnimationTest, TypesAtItsRateAndPausesAfterALineFeed) {
    ASSERT_TRUE(m_Anim->PlayAnimationText(kText));
    EXPECT_EQ(m_Label->Text(), "");
    EXPECT_TRUE(m_Anim->IsPlayingAnimation());

    Frames(2);
    EXPECT_EQ(m_Label->Text(), "abcdefgh");
    // Twelve characters would be due by now, but the line feed is the eleventh and ends this step.
    Frames();
    EXPECT_EQ(m_Label->Text(), "abcdefghij\n") << "one step never passes a line feed";
    Frames(2);
    EXPECT_NEAR(static_cast<double>(m_Label->Text().size()), 20.0, 1.0) << "half a second at 40 a second";

    Frames(20);
    EXPECT_EQ(m_Label->Text(), kText);
    EXPECT_FALSE(m_Anim->IsPlayingAnimation());
    EXPECT_EQ(m_Ends, 1);
}

TEST_F(QXUIStringAnimationTest, SkipsAndStops) {
    EXPECT_FALSE(m_Anim->PlayAnimationText(""));
    EXPECT_FALSE(m_Anim->SetSpeedMode(1)) << "only while playing";

    // Speed mode 1 shows all but the last character, which comes in its time.
    const std::string text = kText;
    m_Anim->PlayAnimationText(text);
    EXPECT_TRUE(m_Anim->SetSpeedMode(1));
    // A single frame brings 46 of the 47 characters; at the normal rate it would bring four.
    Frames();
    EXPECT_EQ(m_Label->Text(), text.substr(0, text.size() - 1));
    Frames(20);
    EXPECT_EQ(m_Label->Text(), text);
    EXPECT_EQ(m_Ends, 1);

    m_Anim->PlayAnimationText(kText);
    Frames();
    m_Anim->ForceAssignSetText();
    EXPECT_EQ(m_Label->Text(), kText);
    EXPECT_FALSE(m_Anim->IsPlayingAnimation());

    m_Anim->Clear();
    EXPECT_EQ(m_Label->Text(), "");
    // Further frames show that clearing also ended the typing, so no old text comes back.
    Frames(5);
    EXPECT_EQ(m_Label->Text(), "");
}

TEST_F(QXUIStringAnimationTest, TypesWholeCharactersOfAnyScript) {
    // The first four characters take 1, 2, 3 and 4 bytes in UTF-8. Counting bytes would stop after
    // four of them, inside the euro sign, and leave broken text.
    const std::string text = "añ€😀bc";
    m_Anim->PlayAnimationText(text);
    Frames();
    EXPECT_EQ(m_Label->Text(), "añ€😀") << "four characters in a tenth of a second";
    Frames();
    EXPECT_EQ(m_Label->Text(), text);
}

TEST_F(QXUIStringAnimationTest, ExtraLinesRaiseTheText) {
    m_Anim->SetText("one line");
    EXPECT_EQ(m_Anim->GetTransform().LocalPosition().y, 0.0f);
    m_Anim->SetText("one\ntwo\nthree\nfour");
    EXPECT_GT(m_Anim->GetTransform().LocalPosition().y, 0.0f);
}

} // namespace
