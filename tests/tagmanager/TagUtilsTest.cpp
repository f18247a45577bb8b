/*
 * Checks three small helpers without the fixture: resource path clean-up, uid numbering and asset
 * lookup by name. Each test sets up the paths or the manager it needs itself.
 */
#include "app/util/QXPath.h"
#include "engine/io/Paths.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagAssets.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/manager/QXTagUtils.h"

#include <gtest/gtest.h>

using namespace QXTag;

TEST(TagUtils, NormalizeResourcePathGivesTheLoaderForm) {
    QXGameTagBindings::Install();
    QXPath::SetPlatformDataPath("/proj/assets");
    // Backslashes become slashes, and a folder named exactly Resources drops out together with the
    // extension: Data\Resources\Tag\Root.bytes gives Data/Tag/Root. Exteral Resources does not
    // count as such a folder, so its paths keep both.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Exteral Resources/Tag/Binary/TagRoot", "Exteral Resources/Tag/Binary/TagRoot"},
        {"Assets/Exteral Resources/Tag/TagRoot.txt", "Assets/Exteral Resources/Tag/TagRoot.txt"},
        {"Data\\Resources\\Tag\\Root.bytes", "Data/Tag/Root"},
        {"Tag/Root.txt", "Assets/Tag/Root.txt"},
        {"Assets/Resources/Prefab/Block.json", "Prefab/Block"},
        {"/proj/Assets/Resources/Prefab/Block.json", "Prefab/Block"},
        {"/proj/Assets/Exteral Resources/Tag/TagRoot.txt", "Assets/Exteral Resources/Tag/TagRoot.txt"},
        {"/proj/Assets/Exteral Resources/Tag", "Assets/Exteral Resources/Tag"},
        {"Resources/Sound/Click", "Sound/Click"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(QXTagUtils::NormalizeResourcePath(path), expected) << path;
    }
}

// Numbers run per user and start at 2. After a raise to 10 the next is 11; a raise to 5 is below
// that and changes nothing, so 12 follows. User 4 still starts at 2.
TEST(TagUtils, NewUidsCountOnFromTheHighestNumberOfTheUser) {
    QXTagManager manager;
    EXPECT_EQ(manager.NewUid(3), QXTagUID::MakeUid(3, 2));
    manager.RaiseUidMaximum(3, 10);
    EXPECT_EQ(manager.NewUid(3), QXTagUID::MakeUid(3, 11));
    manager.RaiseUidMaximum(3, 5);
    EXPECT_EQ(manager.NewUid(3), QXTagUID::MakeUid(3, 12));
    EXPECT_EQ(manager.NewUid(4), QXTagUID::MakeUid(4, 2));
}

TEST(TagUtils, AssetNamesNeverLeadOutOfTheAssetsFolder) {
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_TEST_DIR) / "data" / "Exteral Resources");
    // The Assets prefix stands for the assets folder, and a backslash separates folders like a
    // slash.
    EXPECT_NE(QXTagAssets::Load("Assets/Tag\\TagRoot.txt"), nullptr);
    for (const char* name : {"Assets/../data/Exteral Resources/Tag/TagRoot.txt", "Assets//etc/passwd",
                             "Assets/Tag/../../TagManagerFixture.h"}) {
        EXPECT_EQ(QXTagAssets::Load(name), nullptr) << name;
    }
}
