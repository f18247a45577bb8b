#pragma once

#include "tagdata/strings/QXStringManager.h"

#include <cstdint>
#include <string_view>

namespace stagegen {

// The texts the data set shows, written in every display language. Asking for a
// text by its key files it into the string table under a fixed id.
class GameTexts {
public:
    explicit GameTexts(QXTag::QXStringManager& strings) : m_Strings(strings) {}

    // Throws std::out_of_range for a key the table lacks.
    uint32_t Id(std::string_view key);
    // Files the texts that object templates show (the input locker's, for example).
    void AddTemplateTexts();
    // Files the texts the game's code asks for by their fixed ids.
    void AddCodeTexts();

private:
    QXTag::QXStringManager& m_Strings;
};

} // namespace stagegen
