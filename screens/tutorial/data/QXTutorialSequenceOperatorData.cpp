/*
 * Describes the operator record to the tag system, so that generic readers and writers can reach
 * its members by name and pointer without code of their own for this class.
 */
#include "screens/tutorial/data/QXTutorialSequenceOperatorData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

// The description is a function-local static: the first call builds it, concurrent first calls
// still build it once, and later calls return the same object, so references to it stay valid.
const QXTag::QXMetaClassData& QXTutorialSequenceOperatorData::StaticTagClass() {
    // Dialog is registered as untagged and DialogUID as a translation that names "Dialog" in its
    // third argument, so renaming the text member means changing both strings together.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialSequenceOperatorData>("QXTutorialSequenceOperatorData",
                                                                 "TutorialSequenceOperatorData")
            .Member("IsShow", &QXTutorialSequenceOperatorData::IsShow)
            .Member("IsTextBox", &QXTutorialSequenceOperatorData::IsTextBox)
            .Member("TextboxAnchorType", &QXTutorialSequenceOperatorData::TextboxAnchorType)
            .Member("IsActiveCollider", &QXTutorialSequenceOperatorData::IsActiveCollider)
            .Member("IsActiveColliderBG", &QXTutorialSequenceOperatorData::IsActiveColliderBG)
            .Untagged("Dialog", &QXTutorialSequenceOperatorData::Dialog)
            .Translation("DialogUID", &QXTutorialSequenceOperatorData::DialogUID, "Dialog")
            .Member("LocalPositionX", &QXTutorialSequenceOperatorData::LocalPositionX)
            .Member("LocalPositionY", &QXTutorialSequenceOperatorData::LocalPositionY)
            .Member("AppearType", &QXTutorialSequenceOperatorData::AppearType)
            .Member("DisappearType", &QXTutorialSequenceOperatorData::DisappearType)
            .Member("BalloonEmptyHeight", &QXTutorialSequenceOperatorData::BalloonEmptyHeight)
            .Done());
    return data;
}
