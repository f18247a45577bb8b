/*
 * Describes a sound record to the tag system by pairing text names with member pointers. The
 * description is a function-local static, built on the first call and shared afterwards.
 */
#include "app/sound/QXSoundData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXSoundData::StaticTagClass() {
    // UID and SoundClip name their tag type explicitly, as uint32_t and std::string alone do not
    // show an id or a clip.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXSoundData>("QXSoundData", "SoundData")
                                                 .Member("UID", &QXSoundData::UID, TagType::UniqueID)
                                                 .Member("Name", &QXSoundData::Name)
                                                 .Member("SoundType", &QXSoundData::SoundType)
                                                 .Member("SoundClip", &QXSoundData::SoundClip, TagType::Sound)
                                                 .Member("Volume", &QXSoundData::Volume)
                                                 .Member("IsLoop", &QXSoundData::IsLoop)
                                                 .Done());
    return data;
}
