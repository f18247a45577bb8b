#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/core/QXTagValue.h"
#include "tagdata/format/QXTagReader.h"
#include "tagdata/format/QXTagTextStream.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace QXTag {

// Reads the text form. Members are found by the tag names in their headers, so
// their order does not matter and unknown ones are skipped. A fault that the
// form cannot recover from ends the read with QXTagFormatError naming the file
// and line.
class QXTagTextReader : public QXTagReader {
public:
    using HeaderFields = std::vector<std::string_view>;

    QXTagTextReader();

    std::unique_ptr<QXTagRootData> ReadRootFile(const std::filesystem::path& path, TranslateType language,
                                                bool editorMode, uint8_t userId) override;
    std::unique_ptr<QXTagRootData> ReadRootText(std::string_view text, TranslateType language,
                                                bool editorMode, uint8_t userId);
    // Null when the category list is shorter than its count.
    std::unique_ptr<QXTagRootData> ReadRoot(QXTagTextStream& stream, TranslateType language, bool editorMode,
                                            uint8_t userId);
    bool ReadStringTable(QXStringManager& stringManager, std::string_view text);
    bool LoadStringTableFile(QXStringManager& stringManager, const std::filesystem::path& rootPath);

    // Null without a category header or for a class that is not a registered category.
    std::unique_ptr<QXTagCategoryData> ReadCategory(QXTagTextStream& stream);
    std::unique_ptr<QXTagCategoryData> ReadCategoryHeader(QXTagTextStream& stream);
    uint32_t ReadCategoryOptions(QXTagTextStream& stream, size_t start, size_t end);
    std::optional<HeaderFields> ReadMemberHeader(QXTagTextStream& stream, size_t start, size_t& end);
    void ReadObject(QXTagTextStream& stream, QXTagData& record, size_t& position);
    size_t SkipBlock(QXTagTextStream& stream, size_t start);

    QXTagRootData* ResolveAllTranslations(QXTagRootData& root) override;
    void ResolveTranslations(QXTagData& record);

    // Highest UID number seen per editor user id (editor mode only).
    const std::map<uint8_t, uint32_t>& UniqueIDList() const { return m_UniqueIDList; }
    bool IsEditor() const { return m_IsEditorMode; }
    void SetEditorMode() { m_IsEditorMode = true; }
    void SetStringManager(QXStringManager* stringManager) { m_StringManager = stringManager; }

private:
    void ReadMember(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                    const HeaderFields& fields, size_t& position);
    std::optional<std::string_view> ReadValueText(QXTagTextStream& stream, size_t& position,
                                                  const QXMetaData* member);
    void ReadRecordList(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                        size_t& position);
    void ReadValueList(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member,
                       size_t& position);
    void ReadMap(QXTagTextStream& stream, QXTagData& record, const QXMetaData& member, size_t& position);
    size_t BlockStart(QXTagTextStream& stream, size_t position, const QXMetaData& member);
    void RecordUid(uint32_t value);

    bool m_IsEditorMode = false;
    std::map<uint8_t, uint32_t> m_UniqueIDList;
    QXStringManager* m_StringManager = nullptr;
    int m_Depth = 0;
};

} // namespace QXTag
