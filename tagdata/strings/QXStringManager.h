#pragma once

#include "tagdata/strings/QXStringData.h"
#include "tagdata/strings/TranslateType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QXTag {

class QXByteReader;
class QXByteWriter;
class QXTranslateEditorStringData;

// The string table of a data set: string id to text. At run time it holds the
// current language only; in editor mode every language, and it hands out ids.
class QXStringManager {
public:
    static constexpr std::string_view EmptyString = "[EmptyString]";
    static constexpr TranslateType DefaultLanguge = TranslateType::ENG;

    bool Initialize(TranslateType language, bool editorMode, uint8_t userId);
    void Release();

    std::string GetText(uint32_t id) const;
    bool Contains(uint32_t id) const { return m_Index.count(id) != 0; }
    QXStringData* FindEntry(uint32_t id) const;
    QXStringData& GetOrCreateEntry(uint32_t id);
    size_t GetCount() const { return m_Entries.size(); }
    // Entries in insertion order.
    std::vector<std::pair<uint32_t, QXStringData*>> GetEntries() const;

    // Throws std::invalid_argument for an id or (in editor mode) a text already present.
    void AddEntry(const std::string& text, uint32_t id, std::unique_ptr<QXStringData> entry);
    // Throws std::logic_error("Is Not EditorMode") outside editor mode.
    uint32_t NextStringId();
    uint32_t AddText(const std::string& text);
    uint32_t AddText(TranslateType language, const std::string& key, const std::string& text);
    // Editor mode only (else null): the first editor entry whose text in the
    // current language, or whose English text, is the given one; else a new entry.
    QXTranslateEditorStringData* FindOrAddEntry(const std::string& text);
    QXTranslateEditorStringData* FindOrAddEntryByKey(const std::string& key);
    void SetText(TranslateType language, uint32_t id, const std::string& text);
    void SetText(uint32_t id, const std::string& text) { SetText(m_CurrentLanguge, id, text); }
    void RemoveText(uint32_t id);
    void SetLanguage(TranslateType language);

    std::string BuildText();
    bool ParseText(std::string_view text);
    bool SaveTextFile(const std::filesystem::path& path);
    bool LoadTextFile(const std::filesystem::path& path);

    bool ReadBinary(QXByteReader& reader);
    bool WriteBinary(QXByteWriter& writer) const;
    // File errors throw std::runtime_error naming the file; a damaged table QXTagFormatError.
    bool LoadBinaryFile(const std::filesystem::path& path);
    // Editor mode only (else false and no file).
    bool SaveBinaryFile(const std::filesystem::path& path) const;

    TranslateType CurrentLanguge() const { return m_CurrentLanguge; }
    bool IsEditorMode() const { return m_EditorMode; }
    uint32_t HeaderValue() const { return m_HeaderValue; }
    void SetHeaderValue(uint32_t value) { m_HeaderValue = value; }

private:
    struct Entry {
        uint32_t Id;
        std::unique_ptr<QXStringData> Data;
    };

    bool LanguageByName(std::string_view name, TranslateType& language) const;
    void RaiseNextNumber(uint32_t id);
    void RememberText(const std::string& text, uint32_t id);

    std::vector<Entry> m_Entries;
    std::unordered_map<uint32_t, size_t> m_Index;
    // The language names are known only between Initialize and Release.
    bool m_HasLanguageNames = false;
    std::unordered_map<std::string, uint32_t> m_TextIds;
    std::map<uint8_t, uint32_t> m_NextNumbers;
    TranslateType m_CurrentLanguge = DefaultLanguge;
    bool m_EditorMode = false;
    uint8_t m_UserId = 0;
    uint32_t m_HeaderValue = 0;
};

std::string_view TranslateTypeName(TranslateType language);

} // namespace QXTag
