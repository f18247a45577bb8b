/*
 * Describes the tutorial category to the tag system and exports its tutorials one by one.
 */
#include "screens/tutorial/data/QXTutorialCategory.h"

#include "app/single/SGT.h"
#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXTutorialCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXTutorialCategory>(
                                                 "QXTutorialCategory", "TutorialCategory", TagType::Category)
                                                 .Member("Datas", &QXTutorialCategory::Datas)
                                                 .Done());
    return data;
}

// Changes the category as it goes: ExportBinary empties each tutorial's step list, so write the
// category itself afterwards.
void QXTutorialCategory::ExportSequenceFiles() {
    QXTag::QXTagBinaryWriter writer;
    const QXTag::QXTagManager* manager = Module::SGT<QXTag::QXTagManager>::Instance();
    // One writer serves all tutorials, so the string manager, or null without a tag manager, is
    // set once.
    writer.SetStringManager(manager ? manager->GetStringManager() : nullptr);
    for (const auto& tutorial : Datas) {
        tutorial->ExportBinary(writer);
    }
}
