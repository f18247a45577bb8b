/*
 * Collects a record class's names, mark, factory, base and typed member accessors into one Parts
 * value, from which a QXMetaClassData is constructed. The calls chain on a single builder, and the
 * order of the member calls becomes the order of OwnMembers, on which the positional file forms
 * depend. A tagged member pairs an attribute with a pointer to member, and both end up in a
 * QXTagMember. Done moves the parts out, so it has to be the last call.
 */
#pragma once

#include "tagdata/meta/QXMetaClassData.h"
#include "tagdata/meta/QXTagDataTypeManager.h"
#include "tagdata/meta/QXTagMember.h"

#include <stdexcept>
#include <type_traits>

namespace QXTag {

// Writes the one description of a record class: its mark, then each public
// field in declaration order. A derived class names its base last, whose
// members then follow its own.
//
//   static const QXMetaClassData data(QXTagClassBuilder<QXFieldData>("QXFieldData", "FieldData")
//       .Member("UID", &QXFieldData::UID, TagType::UniqueID)
//       .Member("Level", &QXFieldData::Level)
//       .Done());
template <typename T> class QXTagClassBuilder {
public:
    QXTagClassBuilder(std::string fullName, std::string tagName, TagType classType = TagType::Class) {
        m_Parts.FullName = std::move(fullName);
        m_Parts.TagName = std::move(tagName);
        m_Parts.ClassType = classType;
        // A lambda without captures converts to the plain function pointer that Factory is. T must
        // be default constructible and derive from QXTagData.
        m_Parts.Create = [] { return std::unique_ptr<QXTagData>(std::make_unique<T>()); };
    }

    template <typename V> QXTagClassBuilder& Member(std::string tagName, V T::*field) {
        return Member(tagName, field, DefaultTagType<V>());
    }

    template <typename V> QXTagClassBuilder& Member(std::string tagName, V T::*field, TagType type) {
        // The kind must encode the field's own type: the readers store into it directly.
        const TagType natural = DefaultTagType<V>();
        // A std::string field may carry a kind that IsTextTagType accepts, and a uint32_t field
        // may be a UniqueID; otherwise the kind must equal the natural one. An int32_t field given
        // UniqueID therefore throws, since its natural kind is Int and not UInt.
        const bool fits = type == natural || (natural == TagType::String && IsTextTagType(type)) ||
                          (natural == TagType::UInt && type == TagType::UniqueID);
        if (!fits) {
            throw std::logic_error(m_Parts.FullName + "." + tagName + ": kind does not fit the field's type");
        }
        QXTagAttribute attribute;
        attribute.Type = type;
        attribute.PropName = tagName;
        attribute.RealValueType = &QXTagTypeOf<V>();
        // List and map types are entered in the registry as fields using them are described. A
        // second field of the same type finds the name taken, and the first entry stays.
        if (attribute.RealValueType->TypeKind == QXTagTypeInfo::Kind::List ||
            attribute.RealValueType->TypeKind == QXTagTypeInfo::Kind::Map) {
            QXTagDataTypeManager::Register(*attribute.RealValueType);
        }
        return Add(std::move(tagName), std::move(attribute), field);
    }

    // Skips the kind check of Member, because the signature already fixes the field to uint32_t.
    // The target is stored as a name and not looked up here, so it may be declared later in the
    // chain.
    QXTagClassBuilder& Translation(std::string tagName, uint32_t T::*field, std::string targetName) {
        QXTagAttribute attribute;
        attribute.Type = TagType::Translation;
        attribute.PropName = tagName;
        attribute.RealValueType = &QXTagTypeOf<uint32_t>();
        attribute.PropTranslationName = std::move(targetName);
        return Add(std::move(tagName), std::move(attribute), field);
    }

    // A public field without mark: a member that the formats pass over.
    template <typename V> QXTagClassBuilder& Untagged(std::string fieldName, V T::*field) {
        m_Parts.OwnMembers.push_back(
            std::make_unique<QXTagMember<T, V>>(std::move(fieldName), std::nullopt, field));
        return *this;
    }

    // Stores just the address, so the base description must outlive the one built from these
    // parts.
    QXTagClassBuilder& Derives(const QXMetaClassData& base) {
        m_Parts.Base = &base;
        return *this;
    }

    QXMetaClassData::Parts Done() { return std::move(m_Parts); }

private:
    // Chooses the kind at compile time from the field's C++ type. A uint32_t gives UInt, so an id
    // has to be marked UniqueID explicitly, and a 16-bit integer matches no branch and stops the
    // build at the static_assert.
    template <typename V> static constexpr TagType DefaultTagType() {
        if constexpr (std::is_same_v<V, int32_t>) {
            return TagType::Int;
        } else if constexpr (std::is_same_v<V, int64_t>) {
            return TagType::Int64;
        } else if constexpr (std::is_same_v<V, uint32_t>) {
            return TagType::UInt;
        } else if constexpr (std::is_same_v<V, uint64_t>) {
            return TagType::UInt64;
        } else if constexpr (std::is_same_v<V, float>) {
            return TagType::Float;
        } else if constexpr (std::is_same_v<V, double>) {
            return TagType::Double;
        } else if constexpr (std::is_same_v<V, bool>) {
            return TagType::Bool;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return TagType::String;
        } else if constexpr (std::is_enum_v<V>) {
            return TagType::Enum;
        } else if constexpr (QXTagTypeTraits<V>::IsList) {
            return TagType::List;
        } else if constexpr (QXTagTypeTraits<V>::IsMap) {
            return TagType::Map;
        } else {
            static_assert(QXTagTypeTraits<V>::IsRecordPtr, "a member type the tag formats cannot store");
            return TagType::Class;
        }
    }

    template <typename V> QXTagClassBuilder& Add(std::string name, QXTagAttribute attribute, V T::*field) {
        m_Parts.OwnMembers.push_back(
            std::make_unique<QXTagMember<T, V>>(std::move(name), std::move(attribute), field));
        return *this;
    }

    QXMetaClassData::Parts m_Parts;
};

} // namespace QXTag
