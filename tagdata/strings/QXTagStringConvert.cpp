#include "tagdata/strings/QXTagStringConvert.h"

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

} // namespace QXTag
