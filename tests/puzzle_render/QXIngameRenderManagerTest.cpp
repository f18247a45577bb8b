/*
 * Checks how the render manager keeps a pushed record until its delay has passed, runs it with a
 * processor from the pool and puts both back when it ends. Pool, waiting and running counts are
 * compared along the way, so a record or processor that gets lost shows up. Some tests drive the
 * manager's passes directly and others go through the whole process, but both act on the same
 * manager, the one reached through m_Process.
 */
#include "puzzle/render/manager/QXIngameRenderManager.h"
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_PlaySound.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_StageStartDirect.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"
#include "puzzle/render/manager/QXIngameRenderFactory.h"
#include "tests/puzzle_render/RenderFixture.h"
#include "ui/screen/QXSafeRect.h"

#include <gmock/gmock.h>

#include <cmath>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Type = QXIngameRenderProcessorType;

class QXIngameRenderManagerTest : public RenderFixture {
protected:
    QXIngameRenderManager& Manager() { return m_Process.GetRenderManager(); }

    // The record is fetched through the process, and the move hands it to the manager, so it must
    // not be touched here afterwards.
    void PushSound(QXIngameSoundType sound, float delay) {
        auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_PlaySound>();
        data->Set(sound);
        data->SetDelay(delay);
        Manager().Push(std::move(data));
    }
    // One frame of the engine, then the manager's own pass.
    void ManagerFrame() {
        // Engine time moves first, so a delay that ends in this frame is seen by the pass that
        // follows.
        Step(FrameSeconds);
        Manager().Update();
    }
};

TEST(QXIngameRenderFactoryTest, MakesTheClassesOfTheFiveRenderTypesOnly) {
    // The range runs past both ends: 1 to 5 must give objects, while -1, 0, 6 and 7 must give
    // null.
    for (int value = -1; value <= 7; ++value) {
        SCOPED_TRACE(value);
        const auto type = static_cast<Type>(value);
        const bool known = value >= 1 && value <= 5;
        const auto processor = QXIngameRenderFactory::CreateProcessor(type);
        const auto data = QXIngameRenderFactory::CreateData(type);
        ASSERT_EQ(processor != nullptr, known);
        ASSERT_EQ(data != nullptr, known);
        if (known) {
            EXPECT_EQ(processor->GetType(), type);
            EXPECT_EQ(data->GetType(), type);
            EXPECT_EQ(data->GetDelay(), 0.0f);
        }
    }
}

TEST_F(QXIngameRenderManagerTest, StartsWithOneProcessorAndOneRecordOfEachType) {
    for (int value = 1; value <= 5; ++value) {
        EXPECT_EQ(Manager().PooledProcessorCount(static_cast<Type>(value)), 1u) << value;
        EXPECT_EQ(Manager().PooledDataCount(static_cast<Type>(value)), 1u) << value;
    }
    // None and MaxCount are not render types and get no record; null input is refused and leaves
    // the manager idle.
    EXPECT_EQ(Manager().GetData(Type::None), nullptr);
    EXPECT_EQ(Manager().GetData(Type::MaxCount), nullptr);
    EXPECT_FALSE(Manager().Push(nullptr));
    EXPECT_FALSE(Manager().StartProcessor(nullptr));
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_EQ(Manager().GetMaxDelay(), 0.0f);
    ASSERT_NE(Manager().GetTaskHost(), nullptr);
    EXPECT_EQ(Manager().GetTaskHost()->GetObject().Name(), "RenderManager CoroutineObject_Single");
}

TEST_F(QXIngameRenderManagerTest, ASoundRecordPlaysWhenDueAndItsProcessorIsBackOneFrameLater) {
    PushSound(QXIngameSoundType::Block_Rotate, 0.0f);
    EXPECT_TRUE(Manager().IsBusy());
    Step(FrameSeconds);
    // The two halves of a pass are called apart to show which one starts a record: the running
    // half leaves it waiting, the waiting half plays it. The sound's processor goes back to the
    // pool only in the next pass, so it is still counted as running below.
    Manager().UpdateRunning();
    EXPECT_THAT(m_Sounds->m_Played, IsEmpty());
    Manager().UpdateWaiting();
    EXPECT_THAT(m_Sounds->m_Played, ElementsAre(QXIngameSoundType::Block_Rotate));
    EXPECT_TRUE(Manager().IsBusy());
    EXPECT_EQ(Manager().RunningCount(), 1u);
    EXPECT_EQ(Manager().PooledProcessorCount(Type::PlaySound), 0u);

    ManagerFrame();
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_EQ(Manager().PooledProcessorCount(Type::PlaySound), 1u);
    EXPECT_EQ(Manager().PooledDataCount(Type::PlaySound), 1u);
}

// Each record waits on its own: a shorter delay starts first, equal delays in push order.
TEST_F(QXIngameRenderManagerTest, RecordsStartWhenTheirOwnDelayHasPassed) {
    PushSound(QXIngameSoundType::Block_DragStart, 0.5f);
    PushSound(QXIngameSoundType::Block_DragEnd, 0.25f);
    PushSound(QXIngameSoundType::Block_Rotate, 0.25f);
    EXPECT_EQ(Manager().GetMaxDelay(), 0.5f);
    EXPECT_EQ(Manager().PooledDataCount(Type::PlaySound), 0u) << "the pool had one, two were made";

    ManagerFrame();
    EXPECT_THAT(m_Sounds->m_Played, IsEmpty());
    ManagerFrame();
    EXPECT_THAT(m_Sounds->m_Played,
                ElementsAre(QXIngameSoundType::Block_DragEnd, QXIngameSoundType::Block_Rotate));
    // This is the full delay of the longest record still waiting, not the time it has left: 0.5
    // stays 0.5 after two frames and falls to 0 once that record starts.
    EXPECT_EQ(Manager().GetMaxDelay(), 0.5f);
    ManagerFrame();
    EXPECT_EQ(m_Sounds->m_Played.size(), 2u);
    ManagerFrame();
    EXPECT_EQ(m_Sounds->m_Played.back(), QXIngameSoundType::Block_DragStart);
    EXPECT_EQ(Manager().GetMaxDelay(), 0.0f);
    ManagerFrame();
    EXPECT_FALSE(Manager().IsBusy());
    // The one pooled record and the two made for this test all stay in the pool. Processors number
    // two because the third sound could reuse one already returned.
    EXPECT_EQ(Manager().PooledDataCount(Type::PlaySound), 3u);
    EXPECT_EQ(Manager().PooledProcessorCount(Type::PlaySound), 2u) << "two ran at once";

    // Records come back from the pool with their delay reset.
    const auto again = Manager().GetData(Type::PlaySound);
    EXPECT_EQ(again->GetDelay(), 0.0f);
}

TEST_F(QXIngameRenderManagerTest, ClearingStopsTheStartClipWaitAndEndsEverythingAtOnce) {
    // Gives Clear a hold to drop; the count must be 0 afterwards although nothing here calls
    // DecreaseResultHold.
    m_Info.IncreaseResultHold();
    m_Process.PushRenderData(m_Process.GetRenderData(Type::StageStartDirect));
    PushSound(QXIngameSoundType::Block_DragEnd, 1.0f);
    m_Process.Update();
    EXPECT_EQ(m_Hud.m_ShowClipPlays, 1);
    EXPECT_EQ(Manager().RunningCount(), 1u);
    EXPECT_EQ(Manager().WaitingCount(), 1u);
    Frame();

    Manager().Clear(false);
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_EQ(m_Info.GetResultHoldCount(), 0);
    EXPECT_EQ(Manager().PooledProcessorCount(Type::StageStartDirect), 1u);
    EXPECT_EQ(Manager().PooledDataCount(Type::StageStartDirect), 1u);
    EXPECT_EQ(Manager().PooledDataCount(Type::PlaySound), 1u);
    // Runs on past the dropped sound's delay of 1 s to show that it does not start.
    Steps(10, FrameSeconds);
    EXPECT_THAT(m_Sounds->m_Played, IsEmpty());
}

// Clearing while keeping tasks leaves the old wait running; it must not end the
// next start, which reuses the same pooled processor, before its clip has run.
TEST_F(QXIngameRenderManagerTest, AnEndedStartClipWaitDoesNotEndTheNextStartEarly) {
    m_Process.PushRenderData(m_Process.GetRenderData(Type::StageStartDirect));
    m_Process.Update();
    Frame();
    Frame();
    Manager().Clear(true);

    m_Process.PushRenderData(m_Process.GetRenderData(Type::StageStartDirect));
    m_Process.Update();
    // The first wait had run for two frames when Clear was called; if it still counted, the second
    // start would end after about two frames instead of four.
    EXPECT_EQ(FramesUntilIdle(), 4) << "the full clip of 0.5 s";
}

TEST_F(QXIngameRenderManagerTest, ASwipeWithoutASwappedTileRefreshesOneViewAndReturnsOneSnapshot) {
    SetTile(0, QXBlockKindType::T_002, {});
    SetTile(1, QXBlockKindType::T_003, {});
    PlaceInSpace(0, 3, 4);
    PlaceOnBoard(1, 2, 2);
    m_Process.RefreshAllTiles();
    // Both tiles move without a refresh, so both views are out of date; only the one named in the
    // record may catch up.
    PlaceOnBoard(0, 1, 0);
    PlaceInSpace(1, 10, 10);

    auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_SwipeBlock>();
    data->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(0)), nullptr);
    // Read after the snapshot has been taken, so its return to the pool shows as one more.
    const int pooledSnapshots = QX3MBlockExtInfo::PoolCount();
    m_Process.PushRenderData(std::move(data));
    EXPECT_EQ(FramesUntilIdle(), 2);

    EXPECT_EQ(View(0)->GetLocalPosition(), m_Calculator.BoardCellToLocal(1, 0));
    EXPECT_EQ(m_RenderTiles.GetById(0)->GetRegion(), QXCellRegionType::Board);
    EXPECT_EQ(View(1)->GetLocalPosition(), m_Calculator.BoardCellToLocal(2, 2)) << "not in the record";
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), pooledSnapshots + 1);
}

TEST_F(QXIngameRenderManagerTest, FireworksRunForTheirDurationAtTheirRate) {
    struct Case {
        float rate;
        std::size_t fireworks;
    };
    // At rate 0 no frame shows a firework; at rate 1 each of the three showing frames adds one.
    const Case cases[] = {{0.0f, 0}, {1.0f, 3}};
    m_Properties->m_GameResultFireworksTotalDuration = 0.5f;
    m_Properties->m_GameResultFireworksPositionRange = 0.5f;
    // The range is the part of the content size that positions may cover, centred on zero: 0.5 of
    // a width of 1000 allows x from -250 to 250.
    const float halfWidth = 0.25f * static_cast<float>(QXSafeRect::GetContentWidth());
    const float halfHeight = 0.25f * static_cast<float>(QXSafeRect::GetContentHeight());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        m_Effects.m_Fireworks.clear();
        m_Properties->m_GameResultFireworksShowRate = c.rate;
        m_Process.PushRenderData(m_Process.GetRenderData(Type::ShowFireWorks));
        // Starts in the first frame, shows in the three after it, ends in the fifth.
        EXPECT_EQ(FramesUntilIdle(), 5);
        ASSERT_EQ(m_Effects.m_Fireworks.size(), c.fireworks);
        for (const glm::vec2& at : m_Effects.m_Fireworks) {
            EXPECT_LE(std::abs(at.x), halfWidth);
            EXPECT_LE(std::abs(at.y), halfHeight);
        }
    }
}

} // namespace
