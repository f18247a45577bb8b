/*
 * Keeps an ordered list of entries with an index from id to list position, and moves them to and
 * from a text form and a binary form. Initialize empties the table and sets the mode, which
 * decides much of the rest: editor mode stores a text per language, hands out ids and can save,
 * while run-time mode loads just the current language. Parsing needs Initialize first, because no
 * language name is recognised before it. Both loaders merge into the entries already there instead
 * of replacing the table, and every change to the list must keep the index in step.
 */
#include "tagdata/strings/QXStringManager.h"

#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXByteReader.h"
#include "tagdata/format/QXByteWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/strings/QXSingleStringData.h"
#include "tagdata/strings/QXTranslateEditorStringData.h"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace QXTag {

namespace {

// Indexed by the TranslateType value, so the order must match the enum. The names also label the
// languages in the text form; after a rename ParseText would reject files that carry the old name.
constexpr std::array<std::string_view, static_cast<size_t>(TranslateType::Max_Count)> kLanguageNames = {
    "KOR", "ENG",   "JPN", "ZH_HANS", "ZH_HANT", "DE", "IT", "ES", "FR",
    "ID",  "PT_BR", "VI",  "TR",      "TH",      "RU", "HI", "PHI"};

// The line breaks that authors type as backslash-n become real ones on output.
std::string ExpandNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes first, so a lone backslash at the end is copied as it is. The four
        // characters a\nb come out as three.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Index just after the next `ch` at or after `from`; none when `stop` comes
// first or the text ends before or right after it.
std::optional<size_t> FindAfter(std::string_view text, size_t from, char ch, char stop) {
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == stop) {
            return std::nullopt;
        }
        if (text[i] == ch) {
            // A returned index is therefore inside the text, and callers can read there without a
            // further check.
            if (i + 1 >= text.size()) {
                return std::nullopt;
            }
            return i + 1;
        }
    }
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// A language outside the enum gives an empty name instead of an index past the array.
std::string_view TranslateTypeName(TranslateType language) {
    return IsValidLanguage(language) ? kLanguageNames[static_cast<size_t>(language)] : std::string_view{};
}

bool QXStringManager::Initialize(TranslateType language, bool editorMode, uint8_t userId) {
    Release();
    m_CurrentLanguge = language;
    m_EditorMode = editorMode;
    m_UserId = userId;
    // Release leaves these counters alone, so they are dropped here; each user's numbering then
    // starts over until ParseText raises it. The header value carries over.
    m_NextNumbers.clear();
    m_HasLanguageNames = true;
    return true;
}

// Destroys the entries, so pointers obtained from FindEntry or GetEntries end here. ParseText then
// fails at the first language name until Initialize runs again.
void QXStringManager::Release() {
    for (auto& entry : m_Entries) {
        entry.Data->Clear();
    }
    m_Entries.clear();
    m_Index.clear();
    m_HasLanguageNames = false;
    m_TextIds.clear();
}

// An unknown id gives the marker, but a known id with no text in the current language gives an
// empty string. QXTagStringConvert::GetText relies on that difference to add the id.
std::string QXStringManager::GetText(uint32_t id) const {
    const QXStringData* entry = FindEntry(id);
    return entry ? entry->Value() : std::string(EmptyString);
}

// The table keeps ownership. Adding entries leaves the pointer valid, since a growing vector moves
// the unique_ptr and not the object; removing this id ends it.
QXStringData* QXStringManager::FindEntry(uint32_t id) const {
    const auto it = m_Index.find(id);
    return it == m_Index.end() ? nullptr : m_Entries[it->second].Data.get();
}

QXStringData& QXStringManager::GetOrCreateEntry(uint32_t id) {
    if (QXStringData* entry = FindEntry(id)) {
        return *entry;
    }
    std::unique_ptr<QXStringData> data;
    // The mode picks the entry kind. Editing and BuildText find editor entries by dynamic_cast and
    // pass over the other kind.
    if (m_EditorMode) {
        data = std::make_unique<QXTranslateEditorStringData>(m_CurrentLanguge);
    } else {
        data = std::make_unique<QXSingleStringData>();
    }
    // The size before the push is the new entry's position: with three entries stored, the next is
    // at 3. Indexing after the push would be off by one.
    m_Index.emplace(id, m_Entries.size());
    m_Entries.push_back({id, std::move(data)});
    return *m_Entries.back().Data;
}

std::vector<std::pair<uint32_t, QXStringData*>> QXStringManager::GetEntries() const {
    std::vector<std::pair<uint32_t, QXStringData*>> out;
    out.reserve(m_Entries.size());
    for (const auto& entry : m_Entries) {
        out.emplace_back(entry.Id, entry.Data.get());
    }
    return out;
}

// Both checks run before anything is stored, so a rejected entry leaves the table as it was.
// Outside editor mode the text is neither compared nor remembered.
void QXStringManager::AddEntry(const std::string& text, uint32_t id, std::unique_ptr<QXStringData> entry) {
    if (Contains(id)) {
        throw std::invalid_argument("string id " + std::to_string(id) + " is already in the table");
    }
    if (m_EditorMode && m_TextIds.count(text) != 0) {
        throw std::invalid_argument("text \"" + text + "\" is already in the table");
    }
    m_Index.emplace(id, m_Entries.size());
    m_Entries.push_back({id, std::move(entry)});
    if (m_EditorMode) {
        m_TextIds.emplace(text, id);
    }
}

uint32_t QXStringManager::NextStringId() {
    if (!m_EditorMode) {
        throw std::logic_error("Is Not EditorMode");
    }
    auto it = m_NextNumbers.find(m_UserId);
    if (it == m_NextNumbers.end()) {
        m_NextNumbers.emplace(m_UserId, 1);
        return QXTagUID::MakeUid(m_UserId, 1);
    }
    // The counter holds the last number given out, so it rises before use, and ids already in the
    // table are passed over. With the counter at 4 and number 5 taken, the result carries number
    // 6.
    while (true) {
        const uint32_t id = QXTagUID::MakeUid(m_UserId, ++it->second);
        if (!Contains(id)) {
            return id;
        }
    }
}

uint32_t QXStringManager::AddText(const std::string& text) {
    if (!m_EditorMode) {
        return 0xFFFFFFFF;
    }
    // A remembered text returns its existing id, so adding the same text twice makes one entry.
    if (const auto it = m_TextIds.find(text); it != m_TextIds.end()) {
        return it->second;
    }
    auto entry = std::make_unique<QXTranslateEditorStringData>(m_CurrentLanguge);
    entry->SetValue(text);
    const uint32_t id = NextStringId();
    AddEntry(text, id, std::move(entry));
    return id;
}

uint32_t QXStringManager::AddText(TranslateType language, const std::string& key, const std::string& text) {
    if (!m_EditorMode) {
        return 0xFFFFFFFF;
    }
    // Keys have no index, so this walks the list, and the first entry in insertion order with that
    // English text wins.
    for (auto& entry : m_Entries) {
        auto* editor = dynamic_cast<QXTranslateEditorStringData*>(entry.Data.get());
        if (editor && editor->Key() == key) {
            editor->SetText(language, text);
            return entry.Id;
        }
    }
    auto entry = std::make_unique<QXTranslateEditorStringData>(m_CurrentLanguge);
    entry->SetValue(text);
    entry->SetText(TranslateType::ENG, key);
    const uint32_t id = NextStringId();
    // Stored without AddEntry, so a text equal to one already in the table does not throw, and it
    // is not entered into the lookup that AddText uses.
    m_Index.emplace(id, m_Entries.size());
    m_Entries.push_back({id, std::move(entry)});
    return id;
}

QXTranslateEditorStringData* QXStringManager::FindOrAddEntry(const std::string& text) {
    if (!m_EditorMode) {
        return nullptr;
    }
    // Compares the current-language text, so the entry found for the same argument can change
    // after SetLanguage.
    for (auto& entry : m_Entries) {
        if (entry.Data->Value() == text) {
            return dynamic_cast<QXTranslateEditorStringData*>(entry.Data.get());
        }
    }
    auto entry = std::make_unique<QXTranslateEditorStringData>(m_CurrentLanguge);
    entry->SetValue(text);
    // Taken before the move, which leaves the unique_ptr null; the object itself stays at the same
    // address.
    auto* added = entry.get();
    AddEntry(text, NextStringId(), std::move(entry));
    return added;
}

QXTranslateEditorStringData* QXStringManager::FindOrAddEntryByKey(const std::string& key) {
    if (!m_EditorMode) {
        return nullptr;
    }
    for (auto& entry : m_Entries) {
        auto* editor = dynamic_cast<QXTranslateEditorStringData*>(entry.Data.get());
        if (editor && editor->Key() == key) {
            return editor;
        }
    }
    auto entry = std::make_unique<QXTranslateEditorStringData>(m_CurrentLanguge);
    // Fills the English text alone. Unless English is the current language, Value of the new entry
    // is empty until a caller sets it.
    entry->SetText(TranslateType::ENG, key);
    auto* added = entry.get();
    const uint32_t id = NextStringId();
    m_Index.emplace(id, m_Entries.size());
    m_Entries.push_back({id, std::move(entry)});
    return added;
}

void QXStringManager::SetText(TranslateType language, uint32_t id, const std::string& text) {
    if (!m_EditorMode) {
        return;
    }
    // An unknown id gets a new entry here, which is how ReadBinary builds the table in editor
    // mode.
    if (auto* editor = dynamic_cast<QXTranslateEditorStringData*>(&GetOrCreateEntry(id))) {
        editor->SetText(language, text);
    }
}

void QXStringManager::RemoveText(uint32_t id) {
    if (!m_EditorMode) {
        return;
    }
    const auto it = m_Index.find(id);
    if (it != m_Index.end()) {
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        // Erasing shifts each later entry down by one, so the positions are rebuilt. Removing
        // position 1 of four entries moves 2 and 3 to 1 and 2, and the old index would point at
        // the wrong texts.
        m_Index.clear();
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            m_Index.emplace(m_Entries[i].Id, i);
        }
    }
    for (auto textIt = m_TextIds.begin(); textIt != m_TextIds.end(); ++textIt) {
        if (textIt->second == id) {
            m_TextIds.erase(textIt);
            break;
        }
    }
}

void QXStringManager::SetLanguage(TranslateType language) {
    if (language != m_CurrentLanguge) {
        // Each editor entry has its own current language, so changing the manager's field alone
        // would leave Value on the old one. Single-text entries are not touched.
        for (auto& entry : m_Entries) {
            if (auto* editor = dynamic_cast<QXTranslateEditorStringData*>(entry.Data.get())) {
                editor->SetLanguage(language);
            }
        }
    }
    m_CurrentLanguge = language;
}

// Matches exactly, case included, and turns the position into the enum value: JPN is at index 2.
// The output is written on success only.
bool QXStringManager::LanguageByName(std::string_view name, TranslateType& language) const {
    if (!m_HasLanguageNames) {
        return false;
    }
    for (size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (kLanguageNames[i] == name) {
            language = static_cast<TranslateType>(i);
            return true;
        }
    }
    return false;
}

// An id holds the user in its low 8 bits and the number above them: 0x305 is number 3 of user 5.
// The counter moves up only, so NextStringId continues after the highest number parsed, whatever
// order the ids came in.
void QXStringManager::RaiseNextNumber(uint32_t id) {
    const auto userId = static_cast<uint8_t>(id & 0xFF);
    const uint32_t number = id >> 8;
    auto [it, inserted] = m_NextNumbers.emplace(userId, number);
    if (!inserted && number > it->second) {
        it->second = number;
    }
}

void QXStringManager::RememberText(const std::string& text, uint32_t id) {
    // emplace keeps an existing pair, so the first id remembered for a text stays the one AddText
    // returns.
    m_TextIds.emplace(text, id);
}

// Writes one brace block per user id, in the order the users first appear, and keeps insertion
// order inside each. Entries of users 5, 7 and 5 give two blocks, with both entries of 5 in the
// first. Languages without text are written with an empty value.
std::string QXStringManager::BuildText() {
    std::vector<uint8_t> groupOrder;
    for (const auto& entry : m_Entries) {
        const auto userId = static_cast<uint8_t>(entry.Id & 0xFF);
        bool known = false;
        for (uint8_t group : groupOrder) {
            known = known || group == userId;
        }
        if (!known) {
            groupOrder.push_back(userId);
        }
    }
    std::string out = "{\n";
    for (uint8_t group : groupOrder) {
        out += "\t{\n";
        for (auto& entry : m_Entries) {
            auto* editor = dynamic_cast<QXTranslateEditorStringData*>(entry.Data.get());
            if (!editor || static_cast<uint8_t>(entry.Id & 0xFF) != group) {
                continue;
            }
            editor->UID = entry.Id;
            out += "\t\t";
            out += std::to_string(entry.Id);
            out += ":{\n";
            for (size_t lang = 0; lang < kLanguageNames.size(); ++lang) {
                out += "\t\t\t\"";
                out += kLanguageNames[lang];
                out += "\":`";
                out += ExpandNewlines(editor->GetText(static_cast<TranslateType>(lang)));
                out += "`\n";
            }
            out += "\t\t}\n";
        }
        out += "\t}\n";
    }
    out += "}\n";
    return out;
}

// At the outer level just digits and colons matter: a number becomes the pending id, and a colon
// opens the body for it. Whatever precedes the first brace is skipped, such as a byte order mark,
// and a text with no brace counts as an empty table. On false, the entries read so far remain.
bool QXStringManager::ParseText(std::string_view text) {
    size_t i = text.find('{');
    if (i == std::string_view::npos) {
        return true;
    }
    std::optional<uint32_t> lastId;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            size_t end = i;
            while (end < text.size() && IsDigit(text[end])) {
                ++end;
            }
            uint32_t id = 0;
            const auto result = std::from_chars(text.data() + i, text.data() + end, id);
            // A number that runs to the end of the text has no body, and one above 4294967295 does
            // not fit in an id; both end the parse.
            if (end >= text.size() || result.ec != std::errc()) {
                return false;
            }
            if (m_EditorMode) {
                RaiseNextNumber(id);
            }
            lastId = id;
            i = end;
            continue;
        }
        if (c != ':') {
            ++i;
            continue;
        }
        if (!lastId) {
            return false;
        }
        auto pos = FindAfter(text, i, '{', '}');
        if (!pos) {
            return false;
        }
        QXStringData& entry = GetOrCreateEntry(*lastId);
        auto* editor = dynamic_cast<QXTranslateEditorStringData*>(&entry);
        size_t q = *pos;
        bool entryDone = false;
        while (!entryDone) {
            // The stop character keeps the search inside this entry. A name is sought before the
            // closing brace is tested, so an entry needs at least one language.
            auto nameStart = FindAfter(text, q, '"', '}');
            if (!nameStart) {
                return false;
            }
            const size_t nameEnd = text.find('"', *nameStart);
            TranslateType language;
            if (nameEnd == std::string_view::npos || nameEnd == *nameStart ||
                !LanguageByName(text.substr(*nameStart, nameEnd - *nameStart), language)) {
                return false;
            }
            auto colon = FindAfter(text, nameEnd + 1, ':', '}');
            if (!colon) {
                return false;
            }
            auto valueStart = FindAfter(text, *colon, '`', '}');
            if (!valueStart) {
                return false;
            }
            // The value runs to the next backquote, so braces, quotes and line breaks inside it
            // are plain text.
            const size_t valueEnd = text.find('`', *valueStart);
            if (valueEnd == std::string_view::npos || valueEnd + 1 >= text.size()) {
                return false;
            }
            std::string value(text.substr(*valueStart, valueEnd - *valueStart));
            if (m_EditorMode) {
                if (editor) {
                    editor->SetText(language, value);
                }
                // Texts of all languages go into the lookup, not just those of the current one.
                if (m_TextIds.count(value) == 0) {
                    RememberText(value, *lastId);
                }
            } else if (language == m_CurrentLanguge) {
                // One matching language is enough at run time, so the others in this entry are not
                // examined.
                entry.SetValue(std::move(value));
                const size_t close = text.find('}', valueEnd + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                i = close + 1;
                break;
            }
            q = valueEnd + 1;
            while (q < text.size() && (text[q] == '\t' || text[q] == '\n' || text[q] == '\r')) {
                ++q;
            }
            if (q >= text.size()) {
                return false;
            }
            // The closing brace is recognised here after tabs and line breaks alone; anything else
            // sends the loop on to look for another language name.
            if (text[q] == '}') {
                i = q + 1;
                entryDone = true;
            }
        }
    }
    return true;
}

bool QXStringManager::SaveTextFile(const std::filesystem::path& path) {
    if (!m_EditorMode || path.empty()) {
        return false;
    }
    const std::string text = BuildText();
    // The three bytes are the UTF-8 byte order mark, written ahead of the text.
    std::string bytes = "\xEF\xBB\xBF";
    bytes += text;
    QXTagFiles::WriteAll(path, text.empty() ? std::string_view{} : std::string_view(bytes));
    return !text.empty();
}

bool QXStringManager::LoadTextFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    return ParseText(QXTagFiles::ReadAll(path));
}

// Reads the order WriteBinary produces: header value, entry count, then for each entry its text
// count, id, and pairs of language and text. The two must change together.
bool QXStringManager::ReadBinary(QXByteReader& reader) {
    m_HeaderValue = reader.ReadUInt32();
    const int32_t count = reader.ReadCount(8);
    for (int32_t e = 0; e < count; ++e) {
        const int32_t texts = reader.ReadCount(5);
        const uint32_t id = reader.ReadUInt32();
        for (int32_t t = 0; t < texts; ++t) {
            const auto language = static_cast<TranslateType>(reader.ReadInt32());
            const std::string_view text = reader.ReadStringView();
            if (m_EditorMode) {
                // Editor entries append a language they do not find, so an unknown value would add
                // an extra slot. The text has been read by now, which keeps the reader in step
                // when it is dropped.
                if (IsValidLanguage(language)) {
                    SetText(language, id, std::string(text));
                }
            } else if (language == m_CurrentLanguge) {
                // An id with no text in the current language gets no entry here, so GetText treats
                // it as unknown. ParseText, in contrast, creates the entry before it looks at the
                // languages.
                GetOrCreateEntry(id).SetValue(std::string(text));
            }
        }
    }
    return true;
}

bool QXStringManager::LoadBinaryFile(const std::filesystem::path& path) {
    const std::string bytes = QXTagFiles::ReadAll(path);
    QXByteReader reader(bytes, path.string());
    return ReadBinary(reader);
}

bool QXStringManager::SaveBinaryFile(const std::filesystem::path& path) const {
    QXByteWriter writer;
    if (!WriteBinary(writer)) {
        return false;
    }
    QXTagFiles::WriteAll(path, writer.Bytes());
    return true;
}

bool QXStringManager::WriteBinary(QXByteWriter& writer) const {
    if (!m_EditorMode) {
        return false;
    }
    writer.WriteUInt32(m_HeaderValue);
    // This count covers the whole list, so each entry must write a record; leaving one out would
    // make a reader take the following bytes for it.
    writer.WriteInt32(static_cast<int32_t>(m_Entries.size()));
    for (const auto& entry : m_Entries) {
        if (const auto* editor = dynamic_cast<const QXTranslateEditorStringData*>(entry.Data.get())) {
            writer.WriteInt32(static_cast<int32_t>(editor->GetTextCount()));
            writer.WriteUInt32(entry.Id);
            for (const auto& [language, text] : editor->GetTexts()) {
                writer.WriteInt32(static_cast<int32_t>(language));
                writer.WriteString(ExpandNewlines(text));
            }
        } else {
            // AddEntry accepts either entry kind, so a single-text one can sit in an editor table.
            // It is written as one text in the current language.
            writer.WriteInt32(1);
            writer.WriteUInt32(entry.Id);
            writer.WriteInt32(static_cast<int32_t>(m_CurrentLanguge));
            writer.WriteString(ExpandNewlines(entry.Data->Value()));
        }
    }
    return true;
}

} // namespace QXTag
