/*
 * Checks the static pool of tile views: what it accepts, the order it hands views back, and when
 * it gives null. The fixture starts each test with a pool initialised without a parent, so a test
 * that needs another state releases it first. Views taken back out and kept go into m_Views, which
 * TearDown empties before it releases the pool. The last test leaves the pool's rules and looks at
 * views built while the template can't be found.
 */
#include "tests/ingame_view_block/TileViewTest.h"

#include <algorithm>

namespace {

using TileViewPoolTest = TileViewTest;

TEST_F(TileViewPoolTest, EveryReturnedViewIsPooledAndTheOldestComesBackFirst) {
    constexpr int kViews = 300;
    std::vector<QXUIBlock*> returned;
    for (int i = 0; i < kViews; ++i) {
        std::unique_ptr<QXUIBlock> view = QXUIBlock::CreateInstance();
        ASSERT_NE(view->GetViewObject(), nullptr) << "a view from the template";
        // The address is noted before the move empties the pointer. The pool takes over the same
        // object, so the address can identify it later.
        returned.push_back(view.get());
        ASSERT_TRUE(QXUIBlockCache::Enqueue(std::move(view)));
    }
    EXPECT_EQ(QXUIBlockCache::Count(), std::size_t(kViews));
    for (int i = 0; i < kViews; ++i) {
        std::unique_ptr<QXUIBlock> view = QXUIBlockCache::Dequeue();
        ASSERT_EQ(view.get(), returned[std::size_t(i)]);
        m_Views.push_back(std::move(view));
    }
    EXPECT_EQ(QXUIBlockCache::Dequeue(), nullptr) << "an empty pool hands out nothing";
}

TEST_F(TileViewPoolTest, APoolNotInitialisedTakesNothingAndGivesNothing) {
    // SetUp has already initialised the pool, so it must be released to reach the uninitialised
    // state.
    QXUIBlockCache::Release();
    std::unique_ptr<QXUIBlock> view = QXUIBlock::CreateInstance();
    EXPECT_FALSE(QXUIBlockCache::Enqueue(std::move(view)));
    EXPECT_FALSE(QXUIBlockCache::Enqueue(nullptr));
    EXPECT_EQ(QXUIBlockCache::Count(), 0u);
    EXPECT_EQ(QXUIBlockCache::Dequeue(), nullptr);

    QXUIBlockCache::Initialize(nullptr);
    // A null view is refused by an initialised pool too, one without a parent included, so the
    // refusal above is not just due to the release.
    EXPECT_FALSE(QXUIBlockCache::Enqueue(nullptr));
    EXPECT_EQ(QXUIBlockCache::Dequeue(), nullptr);
}

TEST_F(TileViewPoolTest, APooledViewWaitsUnderThePoolParentAndComesBackActive) {
    QXUIBlockCache::Release();
    eng::Object* cache = eng::Object::Create("Cache", m_RootObject);
    cache->SetActive(false);
    // A parent is needed here to show where a pooled view is kept; the fixture's pool has none.
    QXUIBlockCache::Initialize(&cache->GetTransform());
    QXUIBlock* view = PlaceOnBoard(0, 1, 0);
    eng::Object* own = view->GetViewObject();
    view->SetVisible(false);
    view->Clear();
    view->DestroyBlockObjectAll();
    std::unique_ptr<QXUIBlock> taken = std::move(m_Views.back());
    // The move leaves a null entry in m_Views, which is dropped so the vector holds live views.
    m_Views.pop_back();
    QXUIBlock::EnqueueCache(std::move(taken));
    EXPECT_EQ(own->Parent(), cache);
    EXPECT_FALSE(own->ActiveInHierarchy()) << "nothing touches a pooled view";

    std::unique_ptr<QXUIBlock> again = QXUIBlock::CreateAndActive();
    // Getting the same engine object back shows that the view came from the pool and not from a
    // new clone.
    EXPECT_EQ(again->GetViewObject(), own);
    EXPECT_TRUE(again->IsActive());
    m_Views.push_back(std::move(again));
}

TEST_F(TileViewPoolTest, AViewWhoseCloneWentWithItsSceneIsNotHandedOut) {
    std::unique_ptr<QXUIBlock> view = QXUIBlock::CreateInstance();
    eng::DestroyNow(view->GetViewObject());
    EXPECT_TRUE(view->IsLost());
    // The pool accepts a view whose engine object is gone; the loss shows on the way out, where
    // null comes back instead of the dead view.
    ASSERT_TRUE(QXUIBlockCache::Enqueue(std::move(view)));
    EXPECT_EQ(QXUIBlockCache::Dequeue(), nullptr);
}

TEST_F(TileViewPoolTest, AMissingTemplateGivesAViewThatShowsNothingAndSaysSoOnce) {
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/no-assets");
    // Cleared after the directory changes, so a template loaded earlier can't be served. The log
    // is emptied too, so the count below covers just the two creations.
    QXResourceCache::Clear();
    m_Log.clear();
    std::unique_ptr<QXUIBlock> first = QXUIBlock::CreateInstance();
    std::unique_ptr<QXUIBlock> second = QXUIBlock::CreateAndActive();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetViewObject(), nullptr);
    // A view that never had an object is not lost, unlike one whose object was destroyed.
    EXPECT_FALSE(first->IsLost());
    const auto mentions = std::count_if(m_Log.begin(), m_Log.end(), [](const std::string& line) {
        return line.find(QXUIBlock::TemplatePath) != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);

    // It takes what the render tile tells it and answers with it.
    second->SetInfo(4, &m_Controller, &m_Calculator, m_Sounds, &m_BoardColors, &m_Process, nullptr);
    second->SetLocalPosition(12.0f, -7.0f);
    second->SetVisible(true);
    second->SetCellInfo(QXCellRegionType::Board, 2, 1, false);
    EXPECT_EQ(second->GetLocalPosition(), glm::vec2(12.0f, -7.0f));
    EXPECT_TRUE(second->IsVisible());
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->GetBlockObject(QXUIBlockObjectType::T_001), nullptr);
}

} // namespace
