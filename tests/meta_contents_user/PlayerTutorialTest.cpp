/*
 * Checks which tutorials the player's data registers, which one a game event marks as ready, and
 * which may be started. The fixture publishes its own table of three tutorials through the module
 * singleton and then resets the user data, which rebuilds the player's list from that table. Each
 * test therefore begins with tutorials 2 and 3 registered and 1 left out.
 */
#include "meta/contents/QXContentsEventSender.h"
#include "meta/user/QXPlayerTutorial.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"
#include "tests/meta_contents/ContentsFixture.h"

namespace {

using QXUserDataDefines::QuestState;
using Condition = QXTutorialStartConditionType;

class PlayerTutorialTest : public ContentsTest {
protected:
    // ResetData comes last because it registers tutorials from the published table; run earlier,
    // it would not see the three added here.
    void SetUp() override {
        ContentsTest::SetUp();
        Add(1, Condition::OnlyExplain, 500);
        Add(2, Condition::IngameStageStart, 500);
        Add(3, Condition::IngameStageStart, 600);
        Module::SGT<QXTutorialCategory>::Set(&m_Tutorials);
        Module::SGT<QXUserDataManager>::Instance()->ResetData();
    }
    void TearDown() override {
        // The singleton points at a member of this fixture, so it is cleared before the fixture
        // goes away.
        Module::SGT<QXTutorialCategory>::Clear();
        ContentsTest::TearDown();
    }
    void Add(uint32_t uid, Condition type, uint32_t value1) {
        m_Tutorials.Datas.push_back(std::make_unique<QXTutorialData>());
        m_Tutorials.Datas.back()->UID = uid;
        m_Tutorials.Datas.back()->StartConditionData = std::make_unique<QXTutorialStartConditionData>();
        m_Tutorials.Datas.back()->StartConditionData->TutorialStartConditionType = type;
        m_Tutorials.Datas.back()->StartConditionData->Value1 = value1;
    }
    static QXPlayerTutorial& Player() {
        return *Module::SGT<QXUserDataManager>::Instance()->Get<QXPlayerTutorial>();
    }
    static std::vector<uint32_t> Uids() {
        std::vector<uint32_t> uids;
        for (const QXPlayerTutorialItemData& item : Player()) {
            uids.push_back(item.m_TutorialUID);
        }
        return uids;
    }

    QXTutorialCategory m_Tutorials{"Tutorial"};
};

TEST_F(PlayerTutorialTest, ResetRegistersEveryTutorialThatWaitsForACondition) {
    EXPECT_EQ(Uids(), (std::vector<uint32_t>{2, 3}));
    // Tutorial 1 is in the table and is appended at the end, while 77 has no record there and is
    // dropped.
    Player().SetOrAddQuestState(1, QuestState::Complete);
    Player().SetOrAddQuestState(77, QuestState::Ing);
    EXPECT_EQ(Uids(), (std::vector<uint32_t>{2, 3, 1})) << "an unknown tutorial is never added";
}

TEST_F(PlayerTutorialTest, OnlyAStageStartOfTheTutorialsStageMarksIt) {
    // Type and value match tutorial 1 exactly, yet nothing is marked, as that tutorial is not
    // registered.
    Player().CheckStartCondition(Condition::OnlyExplain, 500, 0, 0, 0);
    EXPECT_EQ(Player().GetConditionCompleteItem(), nullptr);
    Player().SetQuestState(3, QuestState::Complete);
    EXPECT_FALSE(Player().HasStartCondition(Condition::IngameStageStart, 600, 0, 0, 0))
        << "a completed tutorial is never marked again";

    // The nines show that the last three values do not matter for a stage start; 500 alone selects
    // tutorial 2.
    EXPECT_TRUE(Player().HasStartCondition(Condition::IngameStageStart, 500, 9, 9, 9));
    Player().CheckStartCondition(Condition::IngameStageStart, 500, 9, 9, 9);
    ASSERT_NE(Player().GetConditionCompleteItem(), nullptr);
    EXPECT_EQ(Player().GetConditionCompleteItem()->m_TutorialUID, 2u);

    // The reset drops the marked tutorial and also puts the completed tutorial 3 back to Ing.
    Player().ResetQuestStates();
    EXPECT_EQ(Player().GetConditionCompleteItem(), nullptr);
    EXPECT_EQ(Player().GetItem(3)->m_QuestState, QuestState::Ing);
}

TEST_F(PlayerTutorialTest, StartingATutorialTheTableLacksIsRefused) {
    for (const auto& [uid, accepted] : {std::pair{2u, true}, std::pair{42u, false}}) {
        // Starting from the opposite of the expected answer makes the check fail if the callback
        // has not run by the time StartTutorial returns.
        bool success = !accepted;
        QXContentsEventSender::StartTutorial(uid,
                                             [&](const QXContentsEventData& r) { success = r.IsSuccess; });
        EXPECT_EQ(success, accepted) << uid;
    }
}

} // namespace
