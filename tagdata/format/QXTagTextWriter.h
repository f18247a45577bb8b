#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/format/QXTagWriter.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <filesystem>
#include <string>

namespace QXTag {

// Writes the text form: root file, one file per category and the string table.
// Two optional modes store header names or text values as string ids instead.
class QXTagTextWriter : public QXTagWriter {
public:
    QXTagTextWriter();

    // False for no root or an empty path; file errors throw after the open file is closed.
    bool WriteAll(const QXTagRootData* root, const std::filesystem::path& path,
                  uint32_t optionFlags) override;
    bool WriteRootFile(const QXTagRootData* root, const std::filesystem::path& path, uint32_t optionFlags);
    std::string WriteRootText(const QXTagRootData& root) const override;
    bool WriteStringTableFile(QXStringManager* stringManager, const std::filesystem::path& rootPath);
    bool WriteCategory(const QXTagRootData& root, QXTagCategoryData& category, std::string& out);
    std::string GetCategoryText(const QXTagRootData& root, QXTagCategoryData& category);
    void WriteCategoryHeader(QXTagCategoryData& category, std::string& out);

    // The value text of a member at a depth, ending with a line end.
    std::string WriteMember(const QXTagData& record, const QXMetaData& member, int depth);
    // A list element or map value: its header line and body.
    std::string WriteRecord(const QXTagData& record, int depth);

private:
    void Setup(const QXTagRootData& root, uint32_t optionFlags);
    std::string FormatMemberHeader(const QXMetaData& member, int depth) const;
    std::string ClassHeader(const QXMetaClassData& cls) const;
    void WriteMembers(const QXTagData& record, const QXMetaClassData& asClass, int depth, std::string& out);
    std::string ConvertText(const std::string& text);

    QXStringManager* m_StringManager = nullptr;
    bool m_ConvertPropString = false;
    bool m_ConvertValueString = false;
    bool m_UseHierarchyParent = false;
    // What the current category writes: header ids instead of names, text ids instead of texts.
    bool m_HeaderIds = false;
    bool m_ValueIds = false;
};

} // namespace QXTag
