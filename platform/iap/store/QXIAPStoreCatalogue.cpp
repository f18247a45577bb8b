/*
 * Turns the catalogue resource into the price list the local store sells from. Load fetches the
 * text and hands it to Parse, which checks each item field by field and keeps only complete ones.
 * Find serves both the store's lookups and Parse's own check for repeated ids.
 */
#include "platform/iap/store/QXIAPStoreCatalogue.h"

#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

#include <nlohmann/json.hpp>

namespace {

bool ReadText(const nlohmann::json& entry, const char* key, std::string& out) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) {
        return false;
    }
    out = found->get<std::string>();
    return true;
}

} // namespace

std::optional<QXIAPStoreCatalogue> QXIAPStoreCatalogue::Parse(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // An empty Products array still passes and gives a catalogue without entries, which is
    // distinct from no catalogue.
    if (!json.is_object() || !json.contains("Products") || !json["Products"].is_array()) {
        return std::nullopt;
    }
    QXIAPStoreCatalogue catalogue;
    for (const nlohmann::json& item : json["Products"]) {
        Entry entry;
        const auto price = item.is_object() ? item.find("Price") : item.end();
        // The checks run left to right, so the price iterator is read only once it is known to
        // point at a field. A price of 0 is accepted; -1 or the text "1.99" drops the item.
        const bool whole =
            item.is_object() && ReadText(item, "ID", entry.m_ID) && !entry.m_ID.empty() &&
            price != item.end() && price->is_number() && price->get<double>() >= 0.0 &&
            ReadText(item, "Currency", entry.m_Currency) && ReadText(item, "PriceText", entry.m_PriceText) &&
            ReadText(item, "Title", entry.m_Title) && ReadText(item, "Description", entry.m_Description);
        // The first entry with an id wins; later ones with the same id are dropped.
        if (whole && catalogue.Find(entry.m_ID) == nullptr) {
            entry.m_Price = price->get<double>();
            catalogue.m_Entries.push_back(std::move(entry));
        }
    }
    return catalogue;
}

QXIAPStoreCatalogue QXIAPStoreCatalogue::Load() {
    const auto asset = eng::Resources::Load<eng::TextAsset>(ResourcePath);
    std::optional<QXIAPStoreCatalogue> catalogue = asset ? Parse(asset->Text()) : std::nullopt;
    if (!catalogue) {
        eng::Log::Warning(std::string("local store: no catalogue at ") + ResourcePath);
        return {};
    }
    return std::move(*catalogue);
}

// The match is exact, and the pointer refers into m_Entries, so it must not outlive the catalogue.
const QXIAPStoreCatalogue::Entry* QXIAPStoreCatalogue::Find(std::string_view id) const {
    for (const Entry& entry : m_Entries) {
        if (entry.m_ID == id) {
            return &entry;
        }
    }
    return nullptr;
}
