/*
 * Describes QXBlockInfo to the tag data system by pairing each field's name with its member
 * pointer. The description is a function-local static, built on the first call and shared
 * afterwards. A field added to the class needs its own Member line to appear in it.
 */
#include "puzzle/stage/data/QXBlockInfo.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXBlockInfo::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXBlockInfo>("QXBlockInfo", "QXBlockInfo")
            .Member("X", &QXBlockInfo::X)
            .Member("Y", &QXBlockInfo::Y)
            .Member("BlockKindType", &QXBlockInfo::BlockKindType)
            .Member("BlockRotateType", &QXBlockInfo::BlockRotateType)
            .Member("IsStatic", &QXBlockInfo::IsStatic)
            .Member("IsNew", &QXBlockInfo::IsNew)
            .Member("IsUnUseRandomRotate", &QXBlockInfo::IsUnUseRandomRotate)
            .Member("Value01", &QXBlockInfo::Value01)
            .Member("Value02", &QXBlockInfo::Value02)
            .Member("Value03", &QXBlockInfo::Value03)
            .Done());
    return data;
}
