#include "screens/tutorial/data/QXTutorialCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXTutorialCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXTutorialCategory>(
                                                 "QXTutorialCategory", "TutorialCategory", TagType::Category)
                                                 .Member("Datas", &QXTutorialCategory::Datas)
                                                 .Done());
    return data;
}
