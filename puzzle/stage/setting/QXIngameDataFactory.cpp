/*
 * Turns a field record into the setting data a stage starts with. The lookup overload finds the
 * field and hands it to the other CreateSettingData, which copies the field's values and passes
 * its stage uid down through FillStageMapInfo, ApplyStageData and FillBlockInfoList. A missing
 * field gives null, but missing stage data still gives a setting, with its default map info.
 * Building a setting can also mark the level's new objects as seen, so it is not a pure read.
 */
#include "puzzle/stage/setting/QXIngameDataFactory.h"

#include "app/single/SGT.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "screens/popup/QXPopupUtils.h"

std::unique_ptr<QXIngameSettingData> QXIngameDataFactory::CreateSettingData(QXFieldType fieldType,
                                                                            int level) {
    std::unique_ptr<QXIngameSettingData> setting =
        CreateSettingData(QXFieldCategory::FindLoadedField(fieldType, level));
    if (!setting) {
        // Callers start nothing; the player learns why.
        QXPopupUtils::OpenStageLoadErrorPopup(nullptr);
    }
    return setting;
}

std::unique_ptr<QXIngameSettingData> QXIngameDataFactory::CreateSettingData(const QXFieldData* field) {
    if (!field) {
        return nullptr;
    }
    auto setting = std::make_unique<QXIngameSettingData>();
    setting->FieldUID = field->UID;
    setting->FieldLevel = field->Level;
    setting->FieldType = field->FieldType;
    // Carries the unseen state down to the blocks, because the preference is already marked by the
    // time they are filled.
    bool markNew = false;
    if (field->FieldType == QXFieldType::Normal && QXPlayerPrefLogic::IsIngameNewObjectUnseen(field->Level)) {
        // Marked at once, so only the first start of a level shows the new kinds.
        QXPlayerPrefLogic::MarkIngameNewObjectSeen(field->Level);
        markNew = true;
    }
    FillStageMapInfo(*setting, field->StageMapUID, markNew);
    return setting;
}

void QXIngameDataFactory::FillStageMapInfo(QXIngameSettingData& setting, uint32_t stageUID, bool markNew) {
    QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    if (!stages) {
        return;
    }
    // This can read the stage's file on first use. A null stage is passed on as it is, since
    // ApplyStageData checks for it.
    ApplyStageData(setting.StageMapInfo.get(), stages->GetStageData(stageUID), markNew);
}

void QXIngameDataFactory::ApplyStageData(QXIngameSettingStageMapInfo* mapInfo, const QXStageData* stage,
                                         bool markNew) {
    // A record without layer data has no board to apply; the stage keeps the
    // default map info, the same as a missing record.
    if (!mapInfo || !stage || !stage->LayerData) {
        return;
    }
    const QXLayerData& layer = *stage->LayerData;
    mapInfo->StageMapUID = stage->UID;
    mapInfo->RandomSeed = stage->RandomSeed;
    mapInfo->SnapSize = ChooseSnapSize(stage->SnapSize, layer.SizeX);
    mapInfo->UseSnapCount_Space = stage->UseSnapCount_Space;
    mapInfo->UseSnapCount_Board = stage->UseSnapCount_Board;
    mapInfo->BorderSizeX = layer.SizeX;
    mapInfo->BorderSizeY = layer.SizeY;
    FillBlockInfoList(mapInfo->BlockInfoList, layer.BlockList, markNew);
}

void QXIngameDataFactory::FillBlockInfoList(std::vector<QXIngameSettingBlockInfo>& target,
                                            const std::vector<std::unique_ptr<QXBlockInfo>>& blocks,
                                            bool markNew) {
    // Entries are appended without clearing the target, so filling the same list twice doubles it.
    // Skipped nulls leave no gap, so an index here can differ from the one in the layer's
    // BlockList.
    for (const auto& block : blocks) {
        if (!block) {
            continue;
        }
        QXIngameSettingBlockInfo& entry = target.emplace_back();
        entry.Set(block->X, block->Y, block->BlockKindType, block->BlockRotateType, block->IsStatic,
                  !block->IsUnUseRandomRotate);
        // Both conditions must hold: on a later start of the level markNew is false, and a tile
        // with IsNew set is no longer shown as new.
        entry.SetNew(markNew && block->IsNew);
    }
}

int QXIngameDataFactory::ChooseSnapSize(int storedSnapSize, int boardWidth) {
    // The default of 15 doubles as the request to choose by width, so any other stored size is
    // returned untouched.
    if (storedSnapSize != QXStageData::DefaultSnapSize) {
        return storedSnapSize;
    }
    const QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Instance();
    if (!properties) {
        return storedSnapSize;
    }
    for (const QXGamePropertyData::SnapSizeInfo& info : properties->m_SnapSizeInfoList) {
        // The first row wide enough wins, so rows should be in ascending BoardWidth. With widths
        // 10 and 20 giving snap sizes 12 and 18, a board 14 wide gets 18, and one 25 wide fits no
        // row and keeps the stored 15.
        if (info.BoardWidth >= boardWidth) {
            return info.SnapSize;
        }
    }
    return storedSnapSize;
}
