#pragma once

#include "tools/stagegen/tables/GameTexts.h"

#include <cstdint>
#include <filesystem>

class QXContentsCommonCategory;
class QXDailyRewardCategory;
class QXIngameCommonCategory;
class QXItemCategory;
class QXLoadingCategory;
class QXRewardDropCategory;
class QXShopCategory;
class QXSoundCategory;

namespace stagegen {

// The tables the rules read, with the values of the game's design.
class GameTables {
public:
    static uint32_t HintItemUid();

    static void FillItems(QXItemCategory& items, GameTexts& texts);
    static void FillRewardDrops(QXRewardDropCategory& drops, GameTexts& texts);
    static void FillShop(QXShopCategory& shop);
    static void FillContentsCommon(QXContentsCommonCategory& common);
    static void FillIngameCommon(QXIngameCommonCategory& common);
    static void FillLoading(QXLoadingCategory& loading, GameTexts& texts);
    static void FillDailyRewards(QXDailyRewardCategory& rewards);
    // From the synthesiser's clip list; throws std::runtime_error when it cannot be read.
    static void FillSounds(QXSoundCategory& sounds, const std::filesystem::path& clipList);
};

} // namespace stagegen
