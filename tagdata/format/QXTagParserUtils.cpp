/*
 * Maps type descriptions to the kinds of value that are stored, and converts plain values between
 * text, QXTagValue and the binary encoding. The text reader uses ParseMemberValue for members and
 * ParseValue for list elements and map keys; FormatValue is the way back to text, and
 * WritePrimitive serves the binary writer's lists. All of it is stateless and independent of the
 * locale. Numbers and booleans are strict, so text that does not fit the type throws, while enum
 * text that cannot be resolved falls back to 0.
 */
#include "tagdata/format/QXTagParserUtils.h"

#include "tagdata/format/QXByteWriter.h"
#include "tagdata/meta/QXTagEnumInfo.h"

#include <charconv>
#include <stdexcept>

namespace QXTag {

namespace {

bool IsSpace(char c) {
    // A fixed ASCII set, so the result does not vary with the locale as std::isspace can.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename N> N ParseNumber(std::string_view text) {
    std::string_view digits = Trim(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed before
    // the call.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    N value{};
    const char* end = digits.data() + digits.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<N>) {
        // The general format takes fixed and exponent notation, so 1e3 reads as 1000.
        result = std::from_chars(digits.data(), end, value, std::chars_format::general);
    } else {
        result = std::from_chars(digits.data(), end, value);
    }
    // Fails when nothing is left after trimming, when the number is malformed or out of range, and
    // when characters remain behind it. For uint32_t, 4294967296 is out of range, -1 is refused
    // for its sign, and 12a stops at the a with ptr short of end.
    if (digits.empty() || result.ec != std::errc() || result.ptr != end) {
        std::string message = "not a number: \"";
        message += text;
        message += "\"";
        throw std::invalid_argument(message);
    }
    return value;
}

bool ParseBool(std::string_view text) {
    const std::string_view word = Trim(text);
    // expected must be given in lower case, since only the letters of word are folded.
    auto equalsNoCase = [&](std::string_view expected) {
        if (word.size() != expected.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != expected[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsNoCase("true")) {
        return true;
    }
    if (equalsNoCase("false")) {
        return false;
    }
    // Digits are not booleans here: 1 and 0 end in this error too.
    std::string message = "not a boolean: \"";
    message += text;
    message += "\"";
    throw std::invalid_argument(message);
}

template <typename N> std::string FormatNumber(N value) {
    // The longest int64_t takes 20 characters and the shortest exact form of a double at most 24,
    // so the buffer cannot run out and result.ec needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

TagType QXTagParserUtils::GetTagType(const QXTagTypeInfo& type) {
    if (type.TypeKind == QXTagTypeInfo::Kind::Record) {
        return TagType::Class;
    }
    if (type.TypeKind == QXTagTypeInfo::Kind::Plain && type.PlainTagType != TagType::None) {
        return type.PlainTagType;
    }
    // Lists, maps and plain types without a tag of their own also end here and are treated as
    // text.
    return TagType::String;
}

bool QXTagParserUtils::IsClassType(const QXTagTypeInfo& type) {
    // Wider than GetTagType, which gives Class for records alone.
    return type.TypeKind == QXTagTypeInfo::Kind::Record || type.TypeKind == QXTagTypeInfo::Kind::List ||
           type.TypeKind == QXTagTypeInfo::Kind::Map;
}

bool QXTagParserUtils::IsNumberOrBoolType(const QXTagTypeInfo& type) {
    if (type.TypeKind != QXTagTypeInfo::Kind::Plain) {
        return false;
    }
    // These are the types WritePrimitive can encode, and the two switches must be kept in step: a
    // tag added only here would fall into the Bool case there.
    switch (type.PlainTagType) {
    case TagType::Int:
    case TagType::Int64:
    case TagType::UInt:
    case TagType::UInt64:
    case TagType::Float:
    case TagType::Double:
    case TagType::Bool:
        return true;
    default:
        return false;
    }
}

bool QXTagParserUtils::IsStringType(const QXTagTypeInfo& type) {
    return type.TypeKind == QXTagTypeInfo::Kind::Plain && type.PlainTagType == TagType::String;
}

void QXTagParserUtils::WritePrimitive(const QXTagValue& value, const QXTagTypeInfo& type,
                                      QXByteWriter& writer) {
    if (!IsNumberOrBoolType(type)) {
        return;
    }
    // Returns void like the write calls, so that both fit in one conditional expression. No value
    // is converted, so an int32_t for an Int64 type ends here.
    auto mismatch = [&] { throw std::invalid_argument("a value of another type than " + type.Name); };
    switch (type.PlainTagType) {
    case TagType::Int:
        std::holds_alternative<int32_t>(value) ? writer.WriteInt32(std::get<int32_t>(value)) : mismatch();
        break;
    case TagType::Int64:
        std::holds_alternative<int64_t>(value) ? writer.WriteInt64(std::get<int64_t>(value)) : mismatch();
        break;
    case TagType::UInt:
        std::holds_alternative<uint32_t>(value) ? writer.WriteUInt32(std::get<uint32_t>(value)) : mismatch();
        break;
    case TagType::UInt64:
        std::holds_alternative<uint64_t>(value) ? writer.WriteUInt64(std::get<uint64_t>(value)) : mismatch();
        break;
    case TagType::Float:
        std::holds_alternative<float>(value) ? writer.WriteFloat(std::get<float>(value)) : mismatch();
        break;
    case TagType::Double:
        std::holds_alternative<double>(value) ? writer.WriteDouble(std::get<double>(value)) : mismatch();
        break;
    default:
        // Only Bool is left, as IsNumberOrBoolType let no other tag through.
        std::holds_alternative<bool>(value) ? writer.WriteBool(std::get<bool>(value)) : mismatch();
        break;
    }
}

QXTagValue QXTagParserUtils::ParseMemberValue(const QXMetaData& member, std::string_view text) {
    const TagType type = member.GetTagType();
    switch (type) {
    case TagType::Int:
        return ParseNumber<int32_t>(text);
    case TagType::Int64:
        return ParseNumber<int64_t>(text);
    case TagType::UInt:
    case TagType::UniqueID:
    case TagType::Translation:
        return ParseNumber<uint32_t>(text);
    case TagType::UInt64:
        return ParseNumber<uint64_t>(text);
    case TagType::Float:
        return ParseNumber<float>(text);
    case TagType::Double:
        return ParseNumber<double>(text);
    case TagType::Bool:
        return ParseBool(text);
    case TagType::Enum: {
        // Text that Parse cannot resolve, or a type without enum info, gives 0 instead of the
        // error a bad number raises.
        const QXTagEnumInfo* info = member.ValueType().EnumInfo;
        const auto value = info ? info->Parse(text) : std::nullopt;
        return value.value_or(0);
    }
    default:
        if (IsTextTagType(type)) {
            // Text is taken as it stands, outer blanks included; only numbers and booleans are
            // trimmed.
            return std::string(text);
        }
        return {};
    }
}

QXTagValue QXTagParserUtils::ParseValue(const QXTagTypeInfo& type, std::string_view text) {
    if (type.TypeKind != QXTagTypeInfo::Kind::Plain) {
        return {};
    }
    // The 16-bit types are matched by name before the switch, because the range check needs the
    // narrow type: 70000 throws for UInt16, while uint32_t would accept it. The result is then
    // widened to 32 bits.
    if (type.Name == "UInt16") {
        return static_cast<uint32_t>(ParseNumber<uint16_t>(text));
    }
    if (type.Name == "Int16") {
        return static_cast<int32_t>(ParseNumber<int16_t>(text));
    }
    switch (type.PlainTagType) {
    case TagType::String:
        return std::string(text);
    case TagType::UInt:
        return ParseNumber<uint32_t>(text);
    case TagType::UInt64:
        return ParseNumber<uint64_t>(text);
    case TagType::Int:
        return ParseNumber<int32_t>(text);
    case TagType::Int64:
        return ParseNumber<int64_t>(text);
    case TagType::Double:
        return ParseNumber<double>(text);
    case TagType::Float:
        return ParseNumber<float>(text);
    case TagType::Bool:
        return ParseBool(text);
    default:
        // A tag without a case above gives a default value, not an error.
        return {};
    }
}

std::string QXTagParserUtils::FormatValue(const QXTagValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                // ParseBool reads these back, as it ignores case. This branch is needed because
                // std::to_chars does not take a bool.
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                // v keeps its own type. A float of 0.1 comes out as 0.1; widened to double first,
                // it would give 0.10000000149011612.
                return FormatNumber(v);
            }
        },
        value);
}

} // namespace QXTag
