#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/core/QXTagValue.h"
#include "tagdata/format/QXByteReader.h"
#include "tagdata/format/QXTagReader.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QXTag {

// Reads the binary form. Works on bytes the caller has loaded; a fault ends the
// read with QXTagFormatError naming the source and the byte offset.
class QXTagBinaryReader : public QXTagReader {
public:
    QXTagBinaryReader();

    // The whole set from disk: root, its "_S" string table and each category file.
    std::unique_ptr<QXTagRootData> ReadRootFile(const std::filesystem::path& path, TranslateType language,
                                                bool editorMode, uint8_t userId) override;

    std::unique_ptr<QXTagRootData> ReadRoot(QXByteReader& reader, TranslateType language, uint8_t userId);
    bool ReadStringTable(QXStringManager& stringManager, QXByteReader& reader);
    // Null when the header names no registered category class.
    std::unique_ptr<QXTagCategoryData> ReadCategory(QXByteReader& reader);
    std::unique_ptr<QXTagCategoryData> ReadCategoryHeader(QXByteReader& reader);
    std::pair<std::string, std::string> ReadClassHeader(QXByteReader& reader);
    void ReadObject(QXByteReader& reader, QXTagData& record);
    QXTagValue ReadValue(TagType type, QXByteReader& reader);

    QXTagRootData* ResolveAllTranslations(QXTagRootData& root) override;
    void ResolveTranslations(QXTagData& record);

    static std::unique_ptr<QXTagData> CreateRecord(std::string_view fullName);
    void SetStringManager(QXStringManager* stringManager) { m_StringManager = stringManager; }

private:
    void ReadMember(QXByteReader& reader, QXTagData& record, const QXMetaData& member);
    void ReadRecordList(QXByteReader& reader, QXTagData& record, const QXMetaData& member);
    void ReadValueList(QXByteReader& reader, QXTagData& record, const QXMetaData& member);
    void ReadMap(QXByteReader& reader, QXTagData& record, const QXMetaData& member);
    // A record body into a new record of the named class; null (body unread)
    // when the name is a type without records.
    std::unique_ptr<QXTagData> ReadRecord(QXByteReader& reader, const QXTagTypeInfo* type);
    // The record class a header names. A set names few classes many times, so
    // the first lookups of each are kept.
    const QXTagTypeInfo* FindHeaderType(QXByteReader& reader, std::string_view& typeName);

    QXStringManager* m_StringManager = nullptr;
    int m_Depth = 0;
    std::vector<std::pair<std::string, const QXTagTypeInfo*>> m_TypeCache;
};

} // namespace QXTag
