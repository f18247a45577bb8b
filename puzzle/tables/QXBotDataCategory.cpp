/*
 * Describes the bot table to the tag system as a category with one list.
 */
#include "puzzle/tables/QXBotDataCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXBotDataCategory::StaticTagClass() {
    // Built on the first call; later calls return the same object.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXBotDataCategory>("QXBotDataCategory", "BotDataCategory", TagType::Category)
            .Member("BotDataList", &QXBotDataCategory::BotDataList)
            .Done());
    return data;
}
