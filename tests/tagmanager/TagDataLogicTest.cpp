/*
 * Checks the game-side questions asked of the loaded tables: assigned rewards, last field levels,
 * star prices, the special shop products and the stage checksum. Apart from the checksum test,
 * which builds its stages by hand, the tests boot the text form through the fixture and compare
 * with values from the small data set. Lookups that find nothing are expected to answer 0 or null.
 */
#include "TagManagerFixture.h"

#include "meta/category/item/QXItemData.h"
#include "meta/common/QXCommonDefines.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/game/QXTagDataLogic.h"

#include <stdexcept>

using namespace QXTag;
using Module::SGT;

TEST_F(TagManagerFixture, AssignedRewardIsTheFirstItemOfTheFirstGroup) {
    // The name check below needs the English strings; BootText without an argument loads Korean.
    BootText(TranslateType::ENG);
    EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItemUid(8193), 7681u);
    EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItemCount(8193), 3);
    ASSERT_NE(QXTagDataLogic::GetAssignedRewardItem(8193), nullptr);
    EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItem(8193)->Name, "Hint");
    // A drop without item groups, and a drop that does not exist.
    for (const uint32_t uid : {8449u, 1u}) {
        EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItemUid(uid), 0u) << uid;
        EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItemCount(uid), 0) << uid;
        EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItem(uid), nullptr) << uid;
    }
}

TEST_F(TagManagerFixture, LastFieldLevelsAndStarPricesFollowTheTables) {
    BootText();
    EXPECT_EQ(QXTagDataLogic::GetLastNormalFieldLevel(), 2);
    EXPECT_EQ(QXTagDataLogic::GetLastHardFieldLevel(), 1);
    EXPECT_EQ(QXTagDataLogic::GetLastDailyFieldLevel(), 3);
    EXPECT_EQ(QXTagDataLogic::GetLastDailyRandomFieldLevel(), 0);
    EXPECT_EQ(QXTagDataLogic::GetStageMapUid(*SGT<QXFieldCategory>::Instance()->NormalFieldList[1]), 26113u);

    // An index outside the price steps takes the nearest end: -1 costs 10 like index 0, and 3 or
    // 1000 cost 40 like index 2.
    const std::pair<int32_t, int32_t> prices[] = {{-1, 10}, {0, 10}, {1, 20}, {2, 40}, {3, 40}, {1000, 40}};
    for (const auto& [index, stars] : prices) {
        EXPECT_EQ(QXTagDataLogic::GetMyParkTileBuyStarCount(index), stars) << index;
    }

    // With the tables gone the same calls must still be answerable, now with 0.
    Manager().Clear();
    EXPECT_EQ(QXTagDataLogic::GetLastNormalFieldLevel(), 0);
    EXPECT_EQ(QXTagDataLogic::GetMyParkTileBuyStarCount(0), 0);
    EXPECT_EQ(QXTagDataLogic::GetAssignedRewardItemUid(8193), 0u);
}

TEST_F(TagManagerFixture, ShopScanFindsTheOneTimeProductsOfInAppShopsAndTheLaterOneWins) {
    // These are static members that outlive a test, so they are zeroed to make sure the values
    // below come from this boot.
    QXCommonDefines::AdsRemoveShopUID = QXCommonDefines::AdsRemoveShopItemUID = 0;
    QXCommonDefines::OpenHardStageShopUID = QXCommonDefines::OpenHardStageShopItemUID = 0;
    BootText();
    EXPECT_EQ(QXCommonDefines::AdsRemoveShopUID, 11009u);
    EXPECT_EQ(QXCommonDefines::AdsRemoveShopItemUID, 11521u);
    EXPECT_EQ(QXCommonDefines::OpenHardStageShopUID, 11009u);
    EXPECT_EQ(QXCommonDefines::OpenHardStageShopItemUID, 11265u);
}

TEST(TagDataLogic, StageLayoutCrcCoversEveryTileValueInOrderAndRefusesValuesBeyondAByte) {
    EXPECT_EQ(QXTagDataLogic::StageLayoutCrc(nullptr), 0u);
    auto stage = [](int32_t x, int32_t y) {
        QXStageData data;
        data.LayerData = std::make_unique<QXLayerData>();
        auto block = std::make_unique<QXBlockInfo>();
        block->BlockKindType = QXBlockKindType::T_003;
        block->X = x;
        block->Y = y;
        data.LayerData->BlockList.push_back(std::move(block));
        return data;
    };
    // The two stages hold the same numbers in swapped places, so a checksum that ignored order,
    // such as a plain sum, would not tell them apart.
    const QXStageData a = stage(1, 2);
    const QXStageData b = stage(2, 1);
    EXPECT_NE(QXTagDataLogic::StageLayoutCrc(&a), QXTagDataLogic::StageLayoutCrc(&b));
    EXPECT_EQ(QXTagDataLogic::StageLayoutCrc(&a), QXTagDataLogic::StageLayoutCrc(&a));
    // -1 and 256 are the nearest values on either side of the byte range 0 to 255.
    for (const int32_t bad : {-1, 256}) {
        const QXStageData outside = stage(bad, 0);
        EXPECT_THROW(QXTagDataLogic::StageLayoutCrc(&outside), std::out_of_range) << bad;
    }
}
