/*
 * Checks the component that holds the staging data of skills. A skill behaviour is converted to a
 * direct type, and that type picks the one entry kept for it; the entry's total time is then
 * summed from its steps. The tests also cover copying the component and the defaults of a fresh
 * step. Components live on objects in the global world, which is reset after each test.
 */
#include "puzzle/tables/skill/QXSkillPropertyData.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QXSkillDirectData> Direct(SkillDirectType type, float endDelay) {
    auto data = std::make_unique<QXSkillDirectData>();
    data->m_SkillDirectType = type;
    data->m_EndDelayTime = endDelay;
    return data;
}

// The info data is written without being created here, so a new sequence step must already own
// one.
std::unique_ptr<QXSkillDirectSequenceData> Step(float delay, float duration, SkillDirectActionType action) {
    auto step = std::make_unique<QXSkillDirectSequenceData>();
    step->m_StartDelayTime = delay;
    step->m_Duration = duration;
    step->m_SequenceInfoData->m_ActionType = action;
    step->m_SequenceInfoData->m_MoveMinTime = 0.5f;
    return step;
}

class SkillPropertyDataTest : public ::testing::Test {
protected:
    void TearDown() override { eng::World::Get().Reset(); }
    // Each call creates another object; the returned reference holds only until TearDown resets
    // the world.
    QXSkillPropertyData& Make() { return *eng::Object::Create("Skill")->AddComponent<QXSkillPropertyData>(); }
};

TEST_F(SkillPropertyDataTest, BehavioursMapToTheirStaging) {
    struct Case {
        int behaviour;
        SkillDirectType direct;
    };
    const Case cases[] = {{0, SkillDirectType::None},
                          {1, SkillDirectType::BlockChangeRedBlock},
                          {2, SkillDirectType::BlockChangeRainbow},
                          {6, SkillDirectType::BlockChangeRainbow},
                          {7, SkillDirectType::None},
                          {8, SkillDirectType::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(
            QXSkillPropertyData::ConvertSkillToDirectType(static_cast<SkillBehaviourType>(c.behaviour), 3),
            c.direct)
            << c.behaviour;
    }
}

TEST_F(SkillPropertyDataTest, OneEntryPerKindIsFoundByBehaviourAndCopied) {
    QXSkillPropertyData& data = Make();
    EXPECT_FALSE(data.AddSkillDirectData(nullptr));
    auto rainbow = Direct(SkillDirectType::BlockChangeRainbow, 0.25f);
    rainbow->m_SequenceDataList.push_back(Step(0.5f, 1.0f, SkillDirectActionType::Normal));
    rainbow->m_SequenceDataList.push_back(Step(0.0f, 2.0f, SkillDirectActionType::MoveTargetCurve));
    ASSERT_TRUE(data.AddSkillDirectData(std::move(rainbow)));
    // A second entry of the same type is refused rather than replacing the first, which the end
    // delay of 0.25 in the total below confirms.
    EXPECT_FALSE(data.AddSkillDirectData(Direct(SkillDirectType::BlockChangeRainbow, 9.0f)));

    // BlockExchange finds the entry because it converts to BlockChangeRainbow.
    const QXSkillDirectData* found = data.GetSkillDirectData(SkillBehaviourType::BlockExchange, 0);
    ASSERT_NE(found, nullptr);
    // Start delays and durations of both steps plus the end delay make 3.75. The move minimum time
    // of 0.5 is added once, although both steps carry one, which gives 4.25.
    EXPECT_FLOAT_EQ(found->GetTotalTime(), 0.5f + 1.0f + 2.0f + 0.5f + 0.25f);
    EXPECT_EQ(data.GetSkillDirectData(SkillBehaviourType::BlockChangeRedBlock, 0), nullptr);

    data.m_SkillRotationStartRotationFactor = 90.0f;
    QXSkillPropertyData& copy = Make();
    copy.CopyFrom(data);
    // Emptying the source frees its entries and leaves the pointer found above dangling; the copy
    // must still answer, so it has to own entries of its own.
    data.m_SkillDirectDataList.clear();
    EXPECT_FLOAT_EQ(copy.m_SkillRotationStartRotationFactor, 90.0f);
    const QXSkillDirectData* copied = copy.GetSkillDirectData(SkillDirectType::BlockChangeRainbow);
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->GetTotalTime(), 4.25f);
}

TEST_F(SkillPropertyDataTest, AFreshStepEasesFromZeroToOne) {
    const QXSkillDirectSequenceInfoData info;
    EXPECT_FLOAT_EQ(info.m_MoveAnim.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(info.m_AlphaAnim.Evaluate(1.0f), 1.0f);
    // The rotation curve is the exception to the easing: half way through it is still at zero.
    EXPECT_FLOAT_EQ(info.m_RotationAnimZ.Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(info.m_MoveStandardDistance, 1.5f);
    EXPECT_TRUE(info.m_LookAtForward);
}

} // namespace
