/*
 * Describes a tutorial record to the tag system and exports it, steps included, into a file named
 * after its UID.
 */
#include "screens/tutorial/data/QXTutorialData.h"

#include "tagdata/manager/QXTagEditorPaths.h"
#include "tagdata/manager/QXTagRecordFile.h"
#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXTutorialData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXTutorialData>("QXTutorialData", "TutorialData")
            .Member("UID", &QXTutorialData::UID, TagType::UniqueID)
            .Member("Name", &QXTutorialData::Name)
            .Member("CompleteSendType", &QXTutorialData::CompleteSendType)
            .Member("StartConditionData", &QXTutorialData::StartConditionData)
            .Member("StartRewardDataList", &QXTutorialData::StartRewardDataList)
            .Member("SequenceDataList", &QXTutorialData::SequenceDataList)
            .Done());
    return data;
}

// The UID makes the file name unique: UID 7 gives Tutorial_7.bytes, and two tutorials sharing a
// UID would share a file.
void QXTutorialData::ExportBinary(QXTag::QXTagBinaryWriter& writer) {
    std::string name(ms_FileName);
    name += std::to_string(UID);
    name += ms_Ext;
    QXTag::QXTagRecordFile::Write(writer, QXTag::QXTagEditorPaths::ResourcesDir() / ms_FilePath / name,
                                  *this);
    // Must follow the write, which still needs the steps. They are destroyed here, so a second
    // call would export a record without them.
    SequenceDataList.clear();
}
