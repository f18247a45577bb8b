/*
 * Binds a layer's two sizes and its tile list to their tag data names, in one description built on
 * the first call.
 */
#include "puzzle/stage/data/QXLayerData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXLayerData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXLayerData>("QXLayerData", "QXLayerData")
            .Member("SizeX", &QXLayerData::SizeX)
            .Member("SizeY", &QXLayerData::SizeY)
            .Member("BlockList", &QXLayerData::BlockList)
            .Done());
    return data;
}
