/*
 * Drives the little walkers and swimmers that move over a finished stage, and checks how many
 * appear, where they go and how they look. Solve builds a stage and hands its board to the
 * calculator and the view. From there StartWalkers runs the view's own spawning task over the
 * stage's paths, while StartAt puts a single walker on a path point without that task. Made and
 * Active then read the view's walker list. The tests share the property data, whose speeds, times
 * and rates SetUp freezes, so a test that needs motion has to set its own values after SetUp.
 */
#include "BoardViewFixture.h"
#include "SolvedStage.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "ingame_view/board/walker/QXUITileMoveObject.h"
#include "toolkit/core/Panel.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"
#include "ui/helpers/QXUIUtils.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

namespace {

class TileMoveObjectTest : public BoardViewFixture {
protected:
    // Runs once for the whole suite, so the tests share one loaded data set. The assets directory
    // is set before LoadDataSet is called.
    static void SetUpTestSuite() {
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        ASSERT_TRUE(LoadDataSet());
    }
    static void TearDownTestSuite() { UnloadDataSet(); }

    void SetUp() override {
        BoardViewFixture::SetUp();
        // A fixed seed makes each test see the same random choices on every run.
        eng::Random::InitState(5);
        // Walkers that stand where they start, for as long as a test runs.
        m_Properties->m_MinMoveObjectMoveSpeed = 0.0f;
        m_Properties->m_MaxMoveObjectMoveSpeed = 0.0f;
        // With 1000 seconds to move, a walker doesn't finish within the frames a test runs, so
        // counts of active walkers stay steady. Tests about ending or respawning shorten this.
        m_Properties->m_MinMoveObjectMoveTime = 1000.0f;
        m_Properties->m_MaxMoveObjectMoveTime = 1000.0f;
        m_Properties->m_TileMoveObjectBalloonShowRate = 0.0f;
    }
    void TearDown() override {
        m_Stage.reset();
        BoardViewFixture::TearDown();
    }

    // A normal stage, solved and shown.
    void Solve(int level) {
        // Solve returns void because the ASSERT macros return from the function they stand in. The
        // stage is kept in m_Stage because the calculator and the view below are given the address
        // of its board, which must outlive this call.
        const auto setting = QXIngameDataFactory::CreateSettingData(QXFieldType::Normal, level);
        ASSERT_NE(setting, nullptr);
        m_Stage = std::make_unique<SolvedStage>(*setting, m_Calculator);
        ASSERT_TRUE(m_Stage->laidOut);
        ASSERT_FALSE(m_Stage->paths.GetPathPropList().empty());
        m_Calculator.Initialize(m_View->BlockParent(), &m_Stage->board, nullptr);
        m_View->Initialize(&m_Calculator, &m_Stage->board, nullptr);
        m_View->SetBoardInfo(nullptr, &m_Stage->board);
    }
    // Only the latest task id is kept, so a second start before StopWalkers would leave the first
    // task without a handle.
    void StartWalkers() { m_Task = m_View->StartTask(m_View->StartTileMoveObjectDirect(&m_Stage->paths)); }
    void StopWalkers() { m_View->StopTask(m_Task); }
    int Active() const {
        int active = 0;
        // An empty reference in the list counts as not active. Hidden walkers stay in the list, so
        // Active can be lower than Made but not higher.
        for (const eng::Ref<QXUITileMoveObject>& walker : m_View->GetTileMoveObjectList()) {
            active += walker && walker->GetObject().ActiveSelf() ? 1 : 0;
        }
        return active;
    }
    int Made() const { return static_cast<int>(m_View->GetTileMoveObjectList().size()); }
    // A walker started by hand at the first path point of the type.
    QXUITileMoveObject* StartAt(QXTilePathPropType type) {
        // Takes the first matching point in list order. A stage without that type gives null,
        // which is why callers assert on the result before using it.
        for (const QXTilePathProp& point : m_Stage->paths.GetPathPropList()) {
            if (point.GetPropType() == type) {
                QXUITileMoveObject* walker = QXUITileMoveObject::Create();
                walker->SetParent(m_View->BlockParent());
                walker->Set(&m_Stage->paths, point);
                walker->SetScale(m_Stage->board.GetBoardCellSize());
                walker->StartMove();
                return walker;
            }
        }
        return nullptr;
    }
    // The path has to name an existing child of the walker, because the result of Find is
    // dereferenced at once.
    static eng::Object& Part(QXUITileMoveObject* walker, const char* path) {
        return walker->GetTransform().Find(path)->GetObject();
    }

    std::unique_ptr<SolvedStage> m_Stage;
    eng::TaskId m_Task = 0;
};

TEST_F(TileMoveObjectTest, TheStageMakesTheFactorTimesItsUsableCellsHalvesToEven) {
    Solve(1);
    ASSERT_EQ(m_Stage->board.CountUsableBoardCells(), 4);
    // With 4 usable cells, 0.625 gives 2.5 and goes down to 2, while 0.875 gives 3.5 and goes up
    // to 4. Rounding halves up would fail the first and cutting them off would fail the second.
    // The factors must not fall from case to case: the list keeps its walkers when fewer are
    // wanted, so Made would stay at the older, larger number.
    const struct {
        float factor;
        int walkers;
    } cases[] = {{0.0f, 0}, {0.5f, 2}, {0.625f, 2}, {0.875f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        m_Properties->m_fMakeMoveObjectPerTile = c.factor;
        // Handing the board over again hides the walkers of the previous case, so Active counts
        // only those started for this factor.
        m_View->SetBoardInfo(nullptr, &m_Stage->board);
        StartWalkers();
        Frames(60);
        EXPECT_EQ(Made(), c.walkers);
        EXPECT_EQ(Active(), c.walkers);
        StopWalkers();
    }
}

TEST_F(TileMoveObjectTest, AStageWantingFewerWalkersKeepsTheListAndSettlesAtItsNumber) {
    Solve(1);
    m_Properties->m_fMakeMoveObjectPerTile = 0.875f;
    StartWalkers();
    Frames(60);
    StopWalkers();
    ASSERT_EQ(Made(), 4);

    // The wanted number drops from 4 (3.5 rounded) to 2 (2.5 rounded). The move time drops as
    // well, because the surplus walkers have to finish before the active count can settle at 2.
    m_Properties->m_fMakeMoveObjectPerTile = 0.625f;
    m_Properties->m_MinMoveObjectMoveTime = 0.5f;
    m_Properties->m_MaxMoveObjectMoveTime = 0.5f;
    m_View->SetBoardInfo(nullptr, &m_Stage->board);
    EXPECT_EQ(Active(), 0) << "a new stage hides every walker";
    StartWalkers();
    // The peak is sampled after each Frames call, since a single look at the end would miss the
    // moment when all four are out.
    int most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        most = std::max(most, Active());
    }
    EXPECT_EQ(most, 4) << "the spawn phase steps through the whole list";
    Frames(300);
    EXPECT_EQ(Made(), 4);
    EXPECT_EQ(Active(), 2);
}

TEST_F(TileMoveObjectTest, ABoardThatForgetsItsStageTakesTheWalkersOffForGood) {
    Solve(1);
    m_Properties->m_fMakeMoveObjectPerTile = 1.0f;
    // Walkers that last 0.2 seconds run out and are replaced during the test, so a spawning task
    // that was still alive after Clear would have reason to start new ones.
    m_Properties->m_MinMoveObjectMoveTime = 0.2f;
    m_Properties->m_MaxMoveObjectMoveTime = 0.2f;
    StartWalkers();
    Frames(60);
    ASSERT_GT(Active(), 0);
    // StopWalkers isn't called here, so Clear by itself has to end the spawning.
    m_View->Clear();
    EXPECT_EQ(Active(), 0);
    Frames(60);
    EXPECT_EQ(Active(), 0) << "no walker starts again on the path grid of a stage that is gone";
}

TEST_F(TileMoveObjectTest, WithoutAnyRoadOrWaterNoWalkerStarts) {
    Solve(1);
    m_Properties->m_fMakeMoveObjectPerTile = 1.0f;
    // The task is started directly because StartWalkers would pass the paths of the stage. This
    // local outlives the 60 frames in which the task may read it.
    QXTilePathPropInfo empty;
    m_View->StartTask(m_View->StartTileMoveObjectDirect(&empty));
    Frames(60);
    // Walkers are still made, 1.0 times 4 cells, but with no point to start from they all stay
    // hidden.
    EXPECT_EQ(Made(), 4);
    EXPECT_EQ(Active(), 0);
}

TEST_F(TileMoveObjectTest, AWalkerLeavingItsPathAtTheFirstStepFadesOutAtOnce) {
    Solve(1);
    // At this speed even a frame of 10 ms covers 1000 units, so the first step already carries the
    // walker off its path.
    m_Properties->m_MinMoveObjectMoveSpeed = 100000.0f;
    m_Properties->m_MaxMoveObjectMoveSpeed = 100000.0f;
    QXUITileMoveObject* walker = StartAt(QXTilePathPropType::Road);
    ASSERT_NE(walker, nullptr);
    Frames();
    EXPECT_FALSE(walker->IsMoving());
    auto* alpha = walker->GetObject().GetComponent<tk::TweenAlpha>();
    EXPECT_TRUE(alpha->Enabled());
    EXPECT_LT(alpha->m_To, alpha->m_From) << "fading out";
    // Being hidden is what ends a walker's use, so the fade has to finish and switch the object
    // off, not just turn it transparent.
    Frames(40);
    EXPECT_FALSE(walker->GetObject().ActiveSelf()) << "free for the next spawn";
}

TEST_F(TileMoveObjectTest, WalkersStepAtTheBaseRateWhenTheSlowestSpeedIsZero) {
    Solve(1);
    // In the second case the speed may fall anywhere from 0 to 40, yet the rate must still be the
    // base rate. The third has a slowest speed above zero, but its only possible speed is that
    // slowest one, which also gives the base rate. Each case has a different rate, so a value left
    // from the case before would show.
    const struct {
        float minSpeed, maxSpeed;
        int baseRate;
    } cases[] = {{0.0f, 0.0f, 4}, {0.0f, 40.0f, 6}, {20.0f, 20.0f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxSpeed);
        m_Properties->m_MinMoveObjectMoveSpeed = c.minSpeed;
        m_Properties->m_MaxMoveObjectMoveSpeed = c.maxSpeed;
        m_Properties->m_MinMoveObjectMoveSpeedAnimFrameRate = c.baseRate;
        QXUITileMoveObject* walker = StartAt(QXTilePathPropType::Road);
        ASSERT_NE(walker, nullptr);
        // Figure, outline and shadow are separate animations and must share one rate, or their
        // frames would drift apart.
        for (const char* part : {"BoardScale/Offset/Rotate/Figure", "BoardScale/Offset/Rotate/Outline",
                                 "BoardScale/Offset/Rotate/Shadow"}) {
            EXPECT_EQ(Part(walker, part).GetComponent<tk::SpriteAnimation>()->m_FramesPerSecond, c.baseRate)
                << part;
        }
    }
}

TEST_F(TileMoveObjectTest, AWalkerHeadsTheWayItsPictureFacesAtItsSpeed) {
    Solve(1);
    // Equal limits leave 30 as the only speed, so the length of the step can be worked out
    // exactly.
    m_Properties->m_MinMoveObjectMoveSpeed = 30.0f;
    m_Properties->m_MaxMoveObjectMoveSpeed = 30.0f;
    m_Properties->m_MinMoveObjectMoveSpeedAnimFrameRate = 4;
    QXUITileMoveObject* walker = StartAt(QXTilePathPropType::Road);
    ASSERT_NE(walker, nullptr);
    const glm::vec3 start = walker->GetTransform().LocalPosition();
    Frames();
    const glm::vec3 step = walker->GetTransform().LocalPosition() - start;
    // The pictures face down the screen: the walker goes where its turned picture looks.
    const glm::vec3 facing = Part(walker, "BoardScale/Offset/Rotate").GetTransform().LocalRotation() *
                             glm::vec3(0.0f, -1.0f, 0.0f);
    // One frame covers speed times the smoothed frame time: at 0.02 s that would be 0.6 units.
    EXPECT_NEAR(glm::length(step), 30.0f * static_cast<float>(eng::Time::SmoothDeltaTime()), 0.01f);
    // Both vectors have length one, so 0.999 allows an angle of about 2.5 degrees between heading
    // and picture.
    EXPECT_GT(glm::dot(glm::normalize(step), facing), 0.999f);
    EXPECT_EQ(Part(walker, "BoardScale/Offset/Rotate/Figure")
                  .GetComponent<tk::SpriteAnimation>()
                  ->m_FramesPerSecond,
              4);
}

TEST_F(TileMoveObjectTest, SwimmersAndWalkersTakeTheirOwnLook) {
    // This test needs a stage with both road and water points. It skips Solve, as StartAt needs
    // only the paths and board in m_Stage and the view's block parent.
    const auto setting = LargestStageSetting();
    ASSERT_NE(setting, nullptr);
    m_Stage = std::make_unique<SolvedStage>(*setting, m_Calculator);
    // The flag roadShadow decides three expectations: a road walker has the road shadow, no ripple
    // and no offset, while a swimmer has the ripple and the swim offset instead.
    const struct {
        QXTilePathPropType type;
        const char* prefix;
        bool roadShadow;
    } cases[] = {{QXTilePathPropType::Road, "Human_Move_", true},
                 {QXTilePathPropType::Water, "Human_Swim_", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        QXUITileMoveObject* walker = StartAt(c.type);
        ASSERT_NE(walker, nullptr);
        const auto* figure =
            Part(walker, "BoardScale/Offset/Rotate/Figure").GetComponent<tk::SpriteAnimation>();
        EXPECT_TRUE(figure->NamePrefix().starts_with(c.prefix)) << figure->NamePrefix();
        EXPECT_EQ(Part(walker, "BoardScale/Offset/Rotate/Outline")
                      .GetComponent<tk::SpriteAnimation>()
                      ->NamePrefix(),
                  figure->NamePrefix());
        // One frame lets the animation put its own picture on the sprite before the name is
        // compared.
        Frames();
        EXPECT_TRUE(Part(walker, "BoardScale/Offset/Rotate/Figure")
                        .GetComponent<tk::Sprite>()
                        ->SpriteName()
                        .starts_with(figure->NamePrefix()))
            << "its frames are pictures of its own";
        EXPECT_EQ(Part(walker, "BoardScale/Offset/Rotate/ShadowRoad").GetComponent<tk::Sprite>()->Enabled(),
                  c.roadShadow);
        EXPECT_EQ(Part(walker, "BoardScale/Offset/Rotate/Ripple").GetComponent<tk::Sprite>()->Enabled(),
                  !c.roadShadow);
        const glm::vec3 offset = Part(walker, "BoardScale/Offset").GetTransform().LocalPosition();
        EXPECT_EQ(offset, c.roadShadow ? glm::vec3(0.0f) : m_Properties->m_SwimHumanLocalPosOffset);
        // The scale is the cell size divided by 100, so a cell of 50 would halve the walker.
        EXPECT_NEAR(Part(walker, "BoardScale").GetTransform().LocalScale().x,
                    static_cast<float>(m_Stage->board.GetBoardCellSize()) / 100.0f, 0.001f);
    }
}

TEST_F(TileMoveObjectTest, ABalloonShowsAnEmoticonOnlyAtItsRate) {
    Solve(1);
    // Rates of 1 and 0 leave nothing to chance, so the outcome doesn't hang on the seed.
    for (const float rate : {1.0f, 0.0f}) {
        SCOPED_TRACE(rate);
        m_Properties->m_TileMoveObjectBalloonShowRate = rate;
        QXUITileMoveObject* walker = StartAt(QXTilePathPropType::Road);
        ASSERT_NE(walker, nullptr);
        Frames(90);
        // The balloon object exists at either rate; only the alpha of its panel tells whether it
        // shows.
        const eng::Transform* balloon = Part(walker, "BoardScale/BalloonParent").GetTransform().Child(0);
        ASSERT_NE(balloon, nullptr);
        const tk::Panel* panel = balloon->GetObject().GetComponent<tk::Panel>();
        ASSERT_NE(panel, nullptr);
        if (rate > 0.0f) {
            EXPECT_GT(panel->Alpha(), 0.9f) << "it pops up and stays";
            const std::string& emoticon =
                panel->GetTransform().Find("Emoticon")->GetObject().GetComponent<tk::Sprite>()->SpriteName();
            // The emoticon is picked at random, so any of the ten names is accepted.
            bool known = false;
            for (int i = 0; i < 10; ++i) {
                known = known || emoticon == QXUIUtils::GetBalloonSpriteName(i);
            }
            EXPECT_TRUE(known) << emoticon;
        } else {
            EXPECT_EQ(panel->Alpha(), 0.0f);
        }
    }
}

} // namespace
