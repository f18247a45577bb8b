/*
 * Points the resource services at the test folder's own assets for the length of one test, then
 * puts the earlier folders back.
 */
#pragma once

#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "engine/io/Paths.h"
#include "tests/app_support/AppTest.h"

#include <filesystem>

// Resources come from the test folder's own data/assets; the services start
// as the root framework starts them.
class ResourceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The old folders are read before the setters replace them; otherwise TearDown would
        // restore the test's own paths.
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
        eng::Paths::SetGeneratedResourcesDir("");
        QXResources::Initialize();
        QXResourceCache::Initialize();
        QXResourceCache::Clear();
    }
    void TearDown() override {
        // Whatever was cached from the test's assets goes before the paths change back.
        QXResourceCache::Clear();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        AppTest::TearDown();
    }

    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
