#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/core/QXTagValue.h"
#include "tagdata/format/QXByteWriter.h"
#include "tagdata/format/QXTagWriter.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <filesystem>

namespace QXTag {

// Writes the binary form: root file, one file per category and the string table.
class QXTagBinaryWriter : public QXTagWriter {
public:
    QXTagBinaryWriter();

    // False for no root or an empty path; file errors throw after the open file is closed.
    bool WriteAll(const QXTagRootData* root, const std::filesystem::path& path,
                  uint32_t optionFlags) override;
    // The binary form has no text rendering.
    std::string WriteRootText(const QXTagRootData&) const override { return {}; }
    bool WriteRoot(const QXTagRootData& root, QXByteWriter& writer);
    bool WriteCategory(const QXTagRootData& root, const QXTagCategoryData& category, QXByteWriter& writer);
    void WriteCategoryHeader(const QXTagCategoryData& category, QXByteWriter& writer);
    void WriteClassHeader(const QXMetaClassData& classData, QXByteWriter& writer);
    void WriteObject(QXByteWriter& writer, const QXTagData& record);
    void WriteValue(const QXTagValue& value, TagType type, QXByteWriter& writer);
    bool WriteStringTableFile(QXStringManager* stringManager, const std::filesystem::path& rootPath);

    void SetStringManager(QXStringManager* stringManager) { m_StringManager = stringManager; }
    const std::string& RegisterText(const std::string& text);

private:
    void WriteMember(const QXTagData& record, const QXMetaData& member, QXByteWriter& writer);
    void WriteRecord(const QXTagData& record, const QXMetaClassData& asClass, QXByteWriter& writer);

    QXStringManager* m_StringManager = nullptr;
};

} // namespace QXTag
