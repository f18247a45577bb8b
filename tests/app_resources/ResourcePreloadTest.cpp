#include "app/resources/QXAssetType.h"
#include "app/resources/QXResourceCacheInitializer.h"
#include "app/resources/QXResourcePreload.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/app_support/ResourceTest.h"

#include <string>

namespace {

// Stands in for the root framework: runs the preload as its last boot step.
class BootStep : public eng::Component {
public:
    explicit BootStep(QXResourcePreload* preload = nullptr) : m_Preload(preload) {}
    void Start() override { StartTask(Run()); }
    bool m_Done = false;

private:
    eng::Task Run() {
        co_await m_Preload->Run();
        m_Done = true;
    }
    QXResourcePreload* m_Preload;
};

class ResourcePreloadTest : public ResourceTest {
protected:
    void TearDown() override {
        QXResourcePreload::SetAtlasLoader(nullptr);
        ResourceTest::TearDown();
    }
    // Frames until the step reports done; the cache clock is not ticked (boot).
    int RunBoot() {
        BootStep* step = eng::Object::Create("Boot")->AddComponent<BootStep>(&m_Preload);
        int frames = 0;
        while (!step->m_Done && frames < 100) {
            Step();
            ++frames;
            m_Counts += std::to_string(QXResourceCacheInitializer::GetCurrResourceInitCount()) + " ";
        }
        return frames;
    }
    QXResourcePreload m_Preload;
    std::string m_Counts;
};

TEST_F(ResourcePreloadTest, CachesEachPathThatLoadsOnePerFrameAndEndsComplete) {
    // Tile, Missing, "", TileAtlasSheet, Tile again, Effect.
    QXResourcePreload::SetAtlasLoader(
        [](std::string_view path) { return QXAssetType::Of<eng::TextAsset>().LoadFromEngine(path); });
    ASSERT_TRUE(m_Preload.Prepare());
    EXPECT_EQ(QXResourceCacheInitializer::GetTotalResourceInitCount(), 6);
    EXPECT_EQ(QXResourceCacheInitializer::GetCurrResourceInitCount(), 0);

    // Four loaded assets, each followed by an end of frame, then one more end of
    // frame; the step begins inside the first frame.
    EXPECT_EQ(RunBoot(), 5);
    EXPECT_EQ(m_Counts, "2 3 4 6 6 ");
    EXPECT_EQ(QXResourceCache::Count(), 3u);
    EXPECT_NE(QXResourceCache::Load<eng::ObjectTemplate>("Prefab/Test/Tile"), nullptr);
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>("UI/TileAtlasSheet")->Text(), "sheet");
    EXPECT_NE(QXResourceCache::Load<eng::ObjectTemplate>("Prefab/Test/Effect"), nullptr);
    EXPECT_EQ(eng::Object::Find("ResourceCacheInitializer(Clone)"), nullptr);

    // The clock stood still through boot: every entry lives its full time.
    QXResourceCache::Purge();
    EXPECT_EQ(QXResourceCache::Count(), 3u);
}

TEST_F(ResourcePreloadTest, AtlasPathsNeedTheAtlasKind) {
    ASSERT_TRUE(m_Preload.Prepare());
    EXPECT_EQ(RunBoot(), 4);
    EXPECT_FALSE(QXResourceCache::Contains("UI/TileAtlasSheet"));
    EXPECT_EQ(QXResourceCacheInitializer::GetCurrResourceInitCount(), 6);
}

TEST_F(ResourcePreloadTest, WithoutItsTemplateThePreloadIsEmptyAndStillEnds) {
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/none");
    EXPECT_FALSE(m_Preload.Prepare());
    EXPECT_EQ(RunBoot(), 1);
    EXPECT_EQ(QXResourceCacheInitializer::GetTotalResourceInitCount(), 0);
    EXPECT_EQ(QXResourceCache::Count(), 0u);
}

} // namespace
