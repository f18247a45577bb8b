/*
 * Describes the focus block record, a coordinate pair and a flag, to the tag system.
 */
#include "screens/tutorial/data/QXTutorialFocusBlockData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXTutorialFocusBlockData::StaticTagClass() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialFocusBlockData>("QXTutorialFocusBlockData",
                                                           "TutorialFocusBlockData")
            .Member("CoordX", &QXTutorialFocusBlockData::CoordX)
            .Member("CoordY", &QXTutorialFocusBlockData::CoordY)
            .Member("IncludeCell", &QXTutorialFocusBlockData::IncludeCell)
            .Done());
    return data;
}
