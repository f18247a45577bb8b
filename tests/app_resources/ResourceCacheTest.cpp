/*
 * Exercises three layers that sit on each other: the loader chain of QXResources, the timed cache
 * over it, and the prefab helper that clones cached templates. The fixture puts two loaders behind
 * the engine's own, and both count their requests in the shared map m_Asked, so a test can tell
 * from the counts whether a request was answered earlier or reached them. Cache time moves only
 * when QXResourceCache::Update is called. CacheFrames does that after each frame, while a plain
 * Step leaves the clock alone.
 */
#include "app/resources/QXPrefabUtil.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResourceEngineLoader.h"
#include "app/resources/QXResources.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "tests/app_support/ResourceTest.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Tells templates apart: Prefab/Test/Tile carries it and Prefab/Test/Effect does not, so asking
// for it on the second must fail.
class TileView : public eng::Component {};

// Serves "Counted/..." paths, which the engine does not have, and counts how
// often it is asked.
class CountingLoader final : public Module::ResourceLoader::QXResourceBaseLoader {
public:
    // Keeps a pointer to the caller's map, which has to stay alive for as long as the loader can
    // be asked. The kind can be set so that a second loader of this class can differ in kind
    // alone.
    explicit CountingLoader(std::map<std::string, int>& asked, int kind = 7)
        : QXResourceBaseLoader(kind), m_Asked(&asked) {}

    void UnloadUnused() override {}
    QXAsset Load(std::string_view path) override { return Load(path, QXAssetType::Of<eng::TextAsset>()); }
    QXAsset Load(std::string_view path, const QXAssetType& type) override {
        // Counted before the path is checked, so refused requests show up too. The missing prefab
        // below relies on this to prove it was asked for twice.
        ++(*m_Asked)[std::string(path)];
        // A path shorter than eight characters just compares unequal, since substr from 0 cuts at
        // the end of the text. The type has to be exactly TextAsset.
        if (path.substr(0, 8) != "Counted/" || type.Type() != typeid(eng::TextAsset)) {
            return QXAsset();
        }
        // A new object for each request, with the path as its text. Two equal pointers therefore
        // prove that the second request never got here.
        return QXAsset(std::make_shared<eng::TextAsset>(std::string(path)));
    }
    // Drops the request without calling back, so a test that waits for an asynchronous result
    // cannot use a "Counted/" path.
    void LoadAsync(std::string_view, const QXAssetType&, std::function<void(const QXAsset&)>) override {}

private:
    std::map<std::string, int>* m_Asked;
};

// Would answer any path with the text "never". It stands before CountingLoader in the chain, so if
// it were asked it would win, and "Counted/A" would come back with the wrong text.
class SkippedLoader final : public Module::ResourceLoader::QXResourceBaseLoader {
public:
    explicit SkippedLoader(std::map<std::string, int>& asked) : QXResourceBaseLoader(4), m_Asked(&asked) {}
    void UnloadUnused() override {}
    QXAsset Load(std::string_view path) override { return Load(path, QXAssetType::Of<eng::TextAsset>()); }
    QXAsset Load(std::string_view path, const QXAssetType&) override {
        // The prefix keeps these counts apart from those of CountingLoader, which writes plain
        // paths into the same map.
        ++(*m_Asked)["skipped:" + std::string(path)];
        return QXAsset(std::make_shared<eng::TextAsset>("never"));
    }
    void LoadAsync(std::string_view, const QXAssetType&, std::function<void(const QXAsset&)>) override {}

private:
    std::map<std::string, int>* m_Asked;
};

class ResourceCacheTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        eng::ComponentRegistry::Register<TileView>("TileView");
        // Order matters: the chain asks in the order of adding, and this one must come before the
        // loader that really answers.
        QXResources::AddLoader(std::make_unique<SkippedLoader>(m_Asked));
        QXResources::AddLoader(std::make_unique<CountingLoader>(m_Asked));
        // Leaves room for the 0.5 s frames of CacheFrames. A cap below that would shorten each
        // frame, and the sums of cache time would not come out.
        eng::Time::SetMaximumDeltaTime(1.0);
    }
    // Frames of 0.5 s, the cache clock ticking as the root framework ticks it.
    static void CacheFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(0.5);
            // Ticked after the step, so that each tick belongs to the frame that has just run.
            QXResourceCache::Update();
        }
    }

    std::map<std::string, int> m_Asked;
};

TEST_F(ResourceCacheTest, TheChainAsksLoadersInOrderAndSkipsTheReservedKind) {
    EXPECT_EQ(QXResources::GetLoaderCount(), 3u);
    EXPECT_NE(QXResources::GetLoader<Module::ResourceLoader::QXResourceEngineLoader>(), nullptr);
    EXPECT_EQ(QXResources::GetLoader(3), nullptr);
    QXResources::AddLoader(std::make_unique<CountingLoader>(m_Asked, 9)); // same class: ignored
    // The kinds differ, 9 against 7, so it is the class that makes the new loader a duplicate.
    EXPECT_EQ(QXResources::GetLoaderCount(), 3u);

    EXPECT_NE(QXResources::Load<eng::ObjectTemplate>("Prefab/Test/Tile"), nullptr); // the engine's
    // The chain stops at the first loader that answers. count is used here because operator[]
    // would add the key it looks for.
    EXPECT_EQ(m_Asked.count("Prefab/Test/Tile"), 0u);
    const auto counted = QXResources::Load<eng::TextAsset>("Counted/A");
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->Text(), "Counted/A");
    EXPECT_EQ(QXResources::Load<eng::TextAsset>("Nowhere/At/All"), nullptr);
    // A path that nobody serves goes through the whole chain, and even then the reserved kind is
    // passed over.
    EXPECT_EQ(m_Asked.count("skipped:Nowhere/At/All"), 0u);

    // Without a type: a template when there is one, else the file's text.
    EXPECT_EQ(QXResources::Load("Prefab/Test/Effect").Type(), typeid(eng::ObjectTemplate));
    EXPECT_EQ(QXResources::Load("UI/Note").As<eng::TextAsset>()->Text(), "a note");

    // Initialize starts the chain again with the engine's loader alone.
    QXResources::Initialize();
    EXPECT_EQ(QXResources::GetLoaderCount(), 1u);
}

// An entry lives 1200 s of cache time, counted from its load. Expiry alone does not remove it;
// that takes a Purge.
TEST_F(ResourceCacheTest, ACachedPathLoadsOnceUntilItExpiresAndIsPurged) {
    const float start = QXResourceCache::GetCacheTime();
    const auto first = QXResourceCache::Load<eng::TextAsset>("Counted/Tile");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>("Counted/Tile"), first);
    EXPECT_EQ(m_Asked["Counted/Tile"], 1);

    CacheFrames(2399); // 1199.5 s: hits do not extend its life
    EXPECT_FLOAT_EQ(QXResourceCache::GetCacheTime() - start, 1199.5f);
    // Half a second short of the limit, so this purge must leave the entry in place.
    QXResourceCache::Purge();
    // This hit comes at 1199.5 s. If hits renewed the entry, the purge at 1200 s would not remove
    // it.
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>("Counted/Tile"), first);
    EXPECT_EQ(m_Asked["Counted/Tile"], 1);

    CacheFrames(1); // 1200 s: expired, but served until a purge
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>("Counted/Tile"), first);
    QXResourceCache::Purge();
    EXPECT_FALSE(QXResourceCache::Contains("Counted/Tile"));
    const auto again = QXResourceCache::Load<eng::TextAsset>("Counted/Tile");
    EXPECT_NE(again, nullptr);
    // The second load is proved by the count, not by a new pointer.
    EXPECT_EQ(m_Asked["Counted/Tile"], 2);
}

TEST_F(ResourceCacheTest, TheCacheClockFollowsScaledTime) {
    const float start = QXResourceCache::GetCacheTime();
    QXTime::SetTimeScale(0.0f);
    CacheFrames(10);
    // Ten frames at scale 0 add nothing, so the times can be compared exactly.
    EXPECT_EQ(QXResourceCache::GetCacheTime(), start);
    QXTime::SetTimeScale(2.0f);
    CacheFrames(3);
    // Three frames of 0.5 s at scale 2 give 3 x 0.5 x 2 = 3 s.
    EXPECT_FLOAT_EQ(QXResourceCache::GetCacheTime() - start, 3.0f);
    // Without the root framework's tick the clock stands still.
    Steps(5);
    EXPECT_FLOAT_EQ(QXResourceCache::GetCacheTime() - start, 3.0f);
}

TEST_F(ResourceCacheTest, RequestsThatCannotBeServedGiveNone) {
    // An empty path is refused before the chain is reached.
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>(""), nullptr);
    EXPECT_TRUE(m_Asked.empty()); // no loader was asked

    EXPECT_EQ(QXResourceCache::Load<eng::ObjectTemplate>("Prefab/Test/Missing"), nullptr);
    EXPECT_FALSE(QXResourceCache::Contains("Prefab/Test/Missing"));
    QXResourceCache::Load<eng::ObjectTemplate>("Prefab/Test/Missing");
    EXPECT_EQ(m_Asked["Prefab/Test/Missing"], 2); // tried again, nothing cached

    // Cached as one kind, asked for as another: a clear none, the entry kept.
    ASSERT_NE(QXResourceCache::Load<eng::TextAsset>("Counted/Kind"), nullptr);
    EXPECT_EQ(QXResourceCache::Load<eng::ObjectTemplate>("Counted/Kind"), nullptr);
    EXPECT_NE(QXResourceCache::Load<eng::TextAsset>("Counted/Kind"), nullptr);
}

TEST_F(ResourceCacheTest, InsertKeepsTheFirstEntry) {
    auto entry = std::make_unique<QXResourceCacheObject>();
    // A refused Initialize does not spoil the entry: the same object takes a real asset right
    // after.
    EXPECT_FALSE(entry->Initialize(QXAsset()));
    ASSERT_TRUE(entry->Initialize(QXAsset(std::make_shared<eng::TextAsset>("first"))));
    EXPECT_TRUE(QXResourceCache::Insert("Some/Path", std::move(entry)));
    // The rejected entry holds no asset, so reading "first" further down shows that the original
    // was not replaced.
    EXPECT_FALSE(QXResourceCache::Insert("Some/Path", std::make_unique<QXResourceCacheObject>()));
    EXPECT_FALSE(QXResourceCache::Insert("", std::make_unique<QXResourceCacheObject>()));
    EXPECT_FALSE(QXResourceCache::Insert("Other", nullptr));
    EXPECT_EQ(QXResourceCache::Load<eng::TextAsset>("Some/Path")->Text(), "first");
    EXPECT_EQ(QXResourceCache::Count(), 1u);
    // The result tells whether there was something to remove, so the same call gives true and then
    // false.
    EXPECT_TRUE(QXResourceCache::Remove("Some/Path"));
    EXPECT_FALSE(QXResourceCache::Remove("Some/Path"));
}

TEST_F(ResourceCacheTest, PrefabUtilClonesTheCachedTemplate) {
    TileView* first = QXPrefabUtil::Instantiate<TileView>("Prefab/Test/Tile");
    TileView* second = QXPrefabUtil::Instantiate<TileView>("Prefab/Test/Tile");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The child comes with the clone, so the whole template was copied and not just the component.
    EXPECT_NE(first->GetTransform().Find("Face"), nullptr);
    EXPECT_TRUE(QXResourceCache::Contains("Prefab/Test/Tile"));
    // Two different failures with the same result: this template exists but lacks the component,
    // the next one does not exist at all.
    EXPECT_EQ(QXPrefabUtil::Instantiate<TileView>("Prefab/Test/Effect"), nullptr);
    EXPECT_EQ(QXPrefabUtil::Instantiate<TileView>("Prefab/Test/Missing"), nullptr);
}

TEST_F(ResourceCacheTest, PrefabUtilLeavesNoCloneOfATemplateWithoutTheComponent) {
    ASSERT_EQ(QXPrefabUtil::Instantiate<TileView>("Prefab/Test/Effect"), nullptr);
    // A clone has to be made before its component can be looked for. Clones carry the template's
    // name with "(Clone)" added, so one left behind would be found here.
    EXPECT_EQ(eng::Object::Find("Effect(Clone)"), nullptr);
    EXPECT_TRUE(QXResourceCache::Contains("Prefab/Test/Effect"));
}

TEST_F(ResourceCacheTest, AsynchronousLoadsCallBackOnALaterFrame) {
    // The callbacks write to these locals by reference, so they have to run before the test ends;
    // the Step below sees to that.
    std::shared_ptr<eng::ObjectTemplate> loaded;
    int calls = 0;
    QXResources::LoadAsync<eng::ObjectTemplate>("Prefab/Test/Effect",
                                                [&](std::shared_ptr<eng::ObjectTemplate> t) {
                                                    loaded = std::move(t);
                                                    ++calls;
                                                });
    bool missingCalled = false;
    // A failed load still calls back, with null, so a caller that waits for the answer is not left
    // hanging.
    QXResources::LoadAsync<eng::ObjectTemplate>("Prefab/Test/Missing",
                                                [&](std::shared_ptr<eng::ObjectTemplate> t) {
                                                    missingCalled = true;
                                                    EXPECT_EQ(t, nullptr);
                                                });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(loaded, nullptr);
    EXPECT_TRUE(missingCalled);
    Steps(3);
    // Three more frames show that the callback is not run a second time.
    EXPECT_EQ(calls, 1);
}

} // namespace
