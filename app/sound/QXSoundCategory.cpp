/*
 * Builds the category's tag description on the first call and returns that same object from then
 * on.
 */
#include "app/sound/QXSoundCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXSoundCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXSoundCategory>("QXSoundCategory", "SoundCategory", TagType::Category)
            .Member("Datas", &QXSoundCategory::Datas)
            .Done());
    return data;
}
