#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The local store's price list, checked in beside the game's resources: what
// the phone's store would report for each product id.
class QXIAPStoreCatalogue {
public:
    static constexpr const char* ResourcePath = "Store/LocalStoreCatalogue";

    struct Entry {
        std::string m_ID;
        double m_Price = 0.0;
        std::string m_Currency;
        std::string m_PriceText;
        std::string m_Title;
        std::string m_Description;
    };

    // Nothing for a text that is no catalogue; an entry with a missing or
    // mistyped field is left out.
    static std::optional<QXIAPStoreCatalogue> Parse(std::string_view text);
    // The checked-in catalogue; empty (logged) when it does not load.
    static QXIAPStoreCatalogue Load();

    const Entry* Find(std::string_view id) const;
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};
