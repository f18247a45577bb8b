/*
 * Describes the bot record to the tag system, with its name given as an untagged field plus a
 * translation id.
 */
#include "puzzle/tables/QXBotData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXBotData::StaticTagClass() {
    // The last argument of Translation repeats the "Name" string passed to Untagged, so both must
    // change together.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXBotData>("QXBotData", "BotData")
                                                 .Untagged("Name", &QXBotData::Name)
                                                 .Translation("NameUID", &QXBotData::NameUID, "Name")
                                                 .Member("Value", &QXBotData::Value)
                                                 .Done());
    return data;
}
