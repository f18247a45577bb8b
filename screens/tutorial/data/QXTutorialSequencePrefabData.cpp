/*
 * Describes the prefab record to the tag system, through a description that is built on the first
 * call and shared afterwards.
 */
#include "screens/tutorial/data/QXTutorialSequencePrefabData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXTutorialSequencePrefabData::StaticTagClass() {
    // PrefabPath passes TagType::Prefab explicitly because its C++ type is a plain std::string;
    // the float members need no such hint.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialSequencePrefabData>("QXTutorialSequencePrefabData",
                                                               "TutorialSequencePrefabData")
            .Member("PrefabPath", &QXTutorialSequencePrefabData::PrefabPath, TagType::Prefab)
            .Member("LocalPositionX", &QXTutorialSequencePrefabData::LocalPositionX)
            .Member("LocalPositionY", &QXTutorialSequencePrefabData::LocalPositionY)
            .Member("LocalRotationZ", &QXTutorialSequencePrefabData::LocalRotationZ)
            .Done());
    return data;
}
