/*
 * Pairs the fields of QXBlockKindInfo with their tag data names. The result is created on the
 * first call and later calls return the same object, so callers may keep the reference. The four
 * side types are separate members and are bound one by one.
 */
#include "puzzle/stage/data/QXBlockKindInfo.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXBlockKindInfo::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXBlockKindInfo>("QXBlockKindInfo", "QXBlockKindInfo")
            .Member("BlockKindType", &QXBlockKindInfo::BlockKindType)
            .Member("BlockTileType_L", &QXBlockKindInfo::BlockTileType_L)
            .Member("BlockTileType_R", &QXBlockKindInfo::BlockTileType_R)
            .Member("BlockTileType_T", &QXBlockKindInfo::BlockTileType_T)
            .Member("BlockTileType_B", &QXBlockKindInfo::BlockTileType_B)
            .Member("FindMatchPoint", &QXBlockKindInfo::FindMatchPoint)
            .Member("PathInfoList", &QXBlockKindInfo::PathInfoList)
            .Done());
    return data;
}
