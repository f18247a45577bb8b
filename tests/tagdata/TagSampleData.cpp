/*
 * Builds records in which members hold recognisable, non-default values, and compares two records
 * member by member. Make creates a record and Fill sets its members from the class description,
 * calling Make again for nested records. One counter feeds the generated numbers, ids and texts,
 * so the same calls in the same order give the same data. Fill also stores translated texts in the
 * string manager, which must therefore be the one that is later written or copied. Compare and
 * FirstDefaultMember use the same class descriptions, so new members are covered without changes
 * here.
 */
#include "TagSampleData.h"

#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXTagParserUtils.h"
#include "tagdata/game/QXTagDataConfigration.h"
#include "tagdata/meta/QXTagEnumInfo.h"
#include "tagdata/strings/QXTranslateEditorStringData.h"

#include <bit>
#include <cstring>

using namespace QXTag;

namespace {

// Keeps registry order, so lists and maps built from it have a fixed order. A class that is not in
// Classes() is not found.
std::vector<const QXMetaClassData*> ConcreteClassesOf(const QXMetaClassData& base) {
    std::vector<const QXMetaClassData*> out;
    for (const QXMetaClassData* cls : QXTagDataConfigration::Classes()) {
        if (cls->IsA(base)) {
            out.push_back(cls);
        }
    }
    return out;
}

// Meant for messages, not for comparing: std::to_string shows a bool as 0 or 1 and can print two
// slightly different reals alike.
std::string ValueText(const QXTagValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "none";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return "\"" + v + "\"";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

bool SameValue(const QXTagValue& a, const QXTagValue& b) {
    // The type is part of the value, so a signed 5 and an unsigned 5 differ. This check also makes
    // the std::get calls on b below valid.
    if (a.index() != b.index()) {
        return false;
    }
    // Reals must come back bit for bit.
    if (const float* fa = std::get_if<float>(&a)) {
        // With == a lost minus sign on zero would pass, and a NaN would never equal itself.
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    if (const double* da = std::get_if<double>(&a)) {
        return std::bit_cast<uint64_t>(*da) == std::bit_cast<uint64_t>(std::get<double>(b));
    }
    return a == b;
}

} // namespace

QXTagValue TagSampleData::NextValue(TagType kind, const QXTagValue& current) {
    // The counter advances for kinds that do not use k as well, so adding a member anywhere shifts
    // the values that follow.
    const int k = ++m_Counter;
    switch (kind) {
    case TagType::Int:
        // Alternates the sign: k = 1 gives 1001 and k = 2 gives -1002.
        return static_cast<int32_t>(k % 2 ? 1000 + k : -1000 - k);
    case TagType::Int64:
        // Lies above 32 bits, so a form that narrows the number loses the high part.
        return static_cast<int64_t>((int64_t{1} << 40) + k);
    case TagType::UInt:
        // Lies above 2147483647, so treating it as signed would show.
        return static_cast<uint32_t>(3000000000u + static_cast<uint32_t>(k));
    case TagType::UniqueID:
        // Type 2 keeps these ids apart from the translation ids, which Fill makes with type 1. For
        // k = 5 the id is 2 + 5 * 256 = 1282.
        return QXTagUID::MakeUid(2, static_cast<uint32_t>(k));
    case TagType::UInt64:
        // The top bit together with a small k shows up both a signed conversion and a trip through
        // double, which would round k away.
        return static_cast<uint64_t>((uint64_t{1} << 63) + static_cast<uint64_t>(k));
    case TagType::Float:
        // Values like these rarely have a short decimal form, so the text form has to write enough
        // digits.
        return static_cast<float>(k) / 7.0f + 0.1f;
    case TagType::Double:
        return static_cast<double>(k) / 3.0;
    case TagType::Bool: {
        const bool* value = std::get_if<bool>(&current);
        // Flips the current value, because a fixed true would go unnoticed in a member whose
        // default is true. Without a current value the result is true.
        return !(value && *value);
    }
    case TagType::Enum: {
        // The second value where there is one (the third where the second is the
        // default); a bare number otherwise, which the text form writes as digits.
        const int32_t* value = std::get_if<int32_t>(&current);
        return int32_t{value && *value == 1 ? 2 : 1};
    }
    default:
        if (IsTextTagType(kind)) {
            // Each third value adds a non-ASCII character, a line break and braces, which the text
            // form must not take for syntax. A quote directly before a closing brace is left out,
            // since the text form ends the value there.
            return "text " + std::to_string(k) + (k % 3 == 0 ? " \xC3\xBC\nnext line {x}" : "");
        }
        return {};
    }
}

// Make and Fill call each other for nested records, so a class that contained itself through its
// members would recurse without end.
std::unique_ptr<QXTagData> TagSampleData::Make(const QXMetaClassData& cls) {
    auto record = cls.Create();
    Fill(*record);
    return record;
}

void TagSampleData::Fill(QXTagData& record) {
    const QXMetaClassData& cls = record.TagClass();
    for (const QXMetaData* member : cls.GetMembers()) {
        const TagType kind = member->GetTagType();
        switch (kind) {
        case TagType::None:
        case TagType::Category:
            break;
        case TagType::Translation: {
            // The text names both the id and the language, so a wrong lookup of either kind shows
            // in a comparison. With the counter at 5 the id is 1 + 5 * 256 = 1281 and the first
            // text is "string 1281 in 0".
            const uint32_t id = QXTagUID::MakeUid(1, static_cast<uint32_t>(++m_Counter));
            for (int language = 0; language < static_cast<int>(TranslateType::Max_Count); ++language) {
                m_Strings.SetText(static_cast<TranslateType>(language), id,
                                  "string " + std::to_string(id) + " in " + std::to_string(language));
            }
            member->SetValue(record, id);
            break;
        }
        case TagType::List: {
            const QXTagTypeInfo& element = *member->Attribute()->ArgType();
            if (element.TypeKind == QXTagTypeInfo::Kind::Record) {
                // One entry for each class that fits the element type, so that subclasses in a
                // list are tested too.
                for (const QXMetaClassData* concrete : ConcreteClassesOf(*element.Class)) {
                    member->AppendRecord(record, Make(*concrete));
                }
            } else {
                const TagType elementKind = QXTagParserUtils::GetTagType(element);
                member->AppendValue(record, NextValue(elementKind, {}));
                // A String list gets an empty second entry, which a form that skips blank entries
                // would lose.
                member->AppendValue(record, elementKind == TagType::String ? QXTagValue(std::string())
                                                                           : NextValue(elementKind, {}));
            }
            break;
        }
        case TagType::Map: {
            // Keys start at ten times the counter and rise by 3, for example 40, 43, 46. They must
            // differ within the map, which refuses duplicates.
            uint32_t key = static_cast<uint32_t>(++m_Counter) * 10;
            for (const QXMetaClassData* concrete :
                 ConcreteClassesOf(*member->Attribute()->ArgValueType()->Class)) {
                // The key must hold the alternative that the map declares, since signed and
                // unsigned values do not compare equal.
                const QXTagValue typedKey =
                    QXTagParserUtils::GetTagType(*member->Attribute()->ArgKeyType()) == TagType::Int
                        ? QXTagValue(static_cast<int32_t>(key))
                        : QXTagValue(key);
                member->AddEntry(record, typedKey, Make(*concrete));
                key += 3;
            }
            break;
        }
        case TagType::Class:
            // Uses the declared class and no subclass: a single record member is read back as its
            // declared class, and Compare would report the change.
            member->SetRecord(record, Make(*member->Attribute()->RealValueType->Class));
            break;
        default:
            // The current value is passed along so that a bool or enum can move away from its
            // default.
            member->SetValue(record, NextValue(kind, member->GetValue(record)));
            break;
        }
    }
    // The text members take the text of their id, as a reader would.
    for (const auto& [idMember, target] : cls.TranslationMembers()) {
        // This has to follow the member loop, which sets the ids and may have put generated text
        // into the targets. An id without a text member has a null target and is skipped.
        if (target) {
            target->SetValue(record, m_Strings.GetText(std::get<uint32_t>(idMember->GetValue(record))));
        }
    }
}

// Returns the path and values of the first difference, or an empty string. The path grows with the
// nesting, for example "/A.Items[1]/B.Size: 5 instead of 4".
std::string TagSampleData::Compare(const QXTagData& expected, const QXTagData& actual,
                                   const std::string& path) {
    const QXMetaClassData& cls = expected.TagClass();
    const std::string here = path + "/" + cls.FullName();
    // Checked before the members, because they belong to the expected class and must not be
    // applied to a record of another one.
    if (&actual.TagClass() != &cls) {
        return here + ": read back as " + actual.TagClass().FullName();
    }
    for (const QXMetaData* member : cls.GetMembers()) {
        const std::string at = here + "." + member->Name();
        switch (member->GetTagType()) {
        case TagType::List:
        case TagType::Map: {
            const size_t count = member->Count(expected);
            // Equal counts come first so that index i is valid on both sides below.
            if (member->Count(actual) != count) {
                return at + ": " + std::to_string(member->Count(actual)) + " entries, not " +
                       std::to_string(count);
            }
            for (size_t i = 0; i < count; ++i) {
                const std::string item = at + "[" + std::to_string(i) + "]";
                // Entries are compared by position, so the same entries in another order count as
                // a difference.
                if (!SameValue(member->KeyAt(expected, i), member->KeyAt(actual, i)) ||
                    !SameValue(member->ValueAt(expected, i), member->ValueAt(actual, i))) {
                    return item + ": " + ValueText(member->ValueAt(actual, i)) + " / key " +
                           ValueText(member->KeyAt(actual, i));
                }
                const QXTagData* a = member->RecordAt(expected, i);
                const QXTagData* b = member->RecordAt(actual, i);
                // Two null records are equal; one null against a record is reported in the branch
                // below.
                if (a && b) {
                    if (auto difference = Compare(*a, *b, item); !difference.empty()) {
                        return difference;
                    }
                } else if (a != b) {
                    return item + ": record missing";
                }
            }
            break;
        }
        case TagType::Class: {
            const QXTagData* a = member->GetRecord(expected);
            const QXTagData* b = member->GetRecord(actual);
            if (a && b) {
                if (auto difference = Compare(*a, *b, at); !difference.empty()) {
                    return difference;
                }
            } else if (a != b) {
                return at + ": record missing";
            }
            break;
        }
        default:
            if (!SameValue(member->GetValue(expected), member->GetValue(actual))) {
                return at + ": " + ValueText(member->GetValue(actual)) + " instead of " +
                       ValueText(member->GetValue(expected));
            }
            break;
        }
    }
    return {};
}

std::unique_ptr<QXTagRootData> MakeSampleRoot() {
    auto root = std::make_unique<QXTagRootData>("TagRoot");
    root->Initialize(TranslateType::ENG, true, 1);
    root->SetVersionData(QXVersionData::MakeVersion(1, 2, 3));
    // The sample writes its texts into the root's own string manager, so they are saved along with
    // the set.
    TagSampleData sample(*root->StringManager());
    for (const QXMetaClassData* cls : QXTagDataConfigration::Classes()) {
        if (cls->IsCategory()) {
            auto record = sample.Make(*cls);
            // A unique_ptr cannot be cast down directly, so the record is released and owned again
            // as a category. IsCategory above is what justifies the unchecked cast.
            std::unique_ptr<QXTagCategoryData> category(static_cast<QXTagCategoryData*>(record.release()));
            // The name has to be set before AddCategory, because the root finds its categories by
            // name. Passing false there leaves the version at 1, 2, 3.
            category->Name = cls->TagName();
            root->AddCategory(std::move(category), false);
        }
    }
    return root;
}

// Compares with a newly created record of the same class and returns the first member that is
// still equal. Nested records and container entries are not opened; being present is enough, as
// their classes are checked on their own.
std::string TagSampleData::FirstDefaultMember(const QXTagData& record) {
    const auto fresh = record.TagClass().Create();
    for (const QXMetaData* member : record.TagClass().GetMembers()) {
        switch (member->GetTagType()) {
        case TagType::None:
            break;
        case TagType::List:
        case TagType::Map:
            if (member->Count(record) == 0) {
                return member->Name();
            }
            break;
        case TagType::Class:
            if (!member->GetRecord(record)) {
                return member->Name();
            }
            break;
        default:
            if (SameValue(member->GetValue(record), member->GetValue(*fresh))) {
                return member->Name();
            }
            break;
        }
    }
    return {};
}
