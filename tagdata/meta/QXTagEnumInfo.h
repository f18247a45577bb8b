#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QXTag {

// The names of an enumeration's values, for the text form.
class QXTagEnumInfo {
public:
    struct Entry {
        std::string_view Name;
        int32_t Value;
    };

    QXTagEnumInfo(std::string_view typeName, std::vector<Entry> entries)
        : m_TypeName(typeName), m_Entries(std::move(entries)) {}

    std::string_view TypeName() const { return m_TypeName; }
    // The value's name, or its number when it has none.
    std::string Format(int32_t value) const;
    // A name in exact letter case or a decimal number; none otherwise.
    std::optional<int32_t> Parse(std::string_view text) const;

private:
    std::string_view m_TypeName;
    std::vector<Entry> m_Entries;
};

// Specialised once per stored enumeration, beside the enumeration:
//   template <> const QXTagEnumInfo& QXTagEnumOf<MyEnum>();
template <typename E> const QXTagEnumInfo& QXTagEnumOf();

} // namespace QXTag
