/*
 * Puts the handling of a null table and of id 0, which stands for no text, in front of
 * QXStringManager. Edits pass on to the manager, whose own mode checks decide whether they take
 * effect.
 */
#include "tagdata/strings/QXTagStringConvert.h"

#include "tagdata/strings/QXTranslateEditorStringData.h"

namespace QXTag {

std::optional<std::string> QXTagStringConvert::GetText(const QXStringManager* strings, uint32_t id) {
    if (!strings) {
        return std::nullopt;
    }
    if (id == 0) {
        return std::string();
    }
    std::string text = strings->GetText(id);
    if (text.empty()) {
        text = QXStringManager::EmptyString;
        text += ' ';
        text += std::to_string(id);
    }
    return text;
}

void QXTagStringConvert::SetText(QXStringManager* strings, uint32_t id, const std::string& text) {
    if (strings && id != 0) {
        strings->SetText(id, text);
    }
}

uint32_t QXTagStringConvert::AddTextWithNewId(QXStringManager* strings, const std::string& text) {
    if (!strings || !strings->IsEditorMode()) {
        return 0;
    }
    const uint32_t id = strings->NextStringId();
    // Each call makes a new entry, even for a text already in the table, because the equal-text
    // lookup of AddText is not consulted.
    auto* editor = dynamic_cast<QXTranslateEditorStringData*>(&strings->GetOrCreateEntry(id));
    if (!editor) {
        return 0;
    }
    editor->SetValue(text);
    return id;
}

void QXTagStringConvert::RemoveText(QXStringManager* strings, uint32_t id) {
    if (strings) {
        strings->RemoveText(id);
    }
}

} // namespace QXTag
