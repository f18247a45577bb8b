/*
 * Pairs the stage's fields with their tag data names, in a description built once on the first
 * call. UID is the one member given an explicit tag type, UniqueID. LayerData is bound like the
 * rest but may be null, so readers of a stage have to check it, as ApplyStageData does.
 */
#include "puzzle/stage/data/QXStageData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXStageData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXStageData>("QXStageData", "StageData")
            .Member("UID", &QXStageData::UID, TagType::UniqueID)
            .Member("DataVersion", &QXStageData::DataVersion)
            .Member("Author", &QXStageData::Author)
            .Member("NameTool", &QXStageData::NameTool)
            .Member("StageMapType", &QXStageData::StageMapType)
            .Member("Difficulty", &QXStageData::Difficulty)
            .Member("RandomSeed", &QXStageData::RandomSeed)
            .Member("SnapSize", &QXStageData::SnapSize)
            .Member("UseSnapCount_Space", &QXStageData::UseSnapCount_Space)
            .Member("UseSnapCount_Board", &QXStageData::UseSnapCount_Board)
            .Member("LayerData", &QXStageData::LayerData)
            .Done());
    return data;
}
