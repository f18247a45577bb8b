/*
 * Implements the QXMetaData accessors for one field through a pointer to member, with the code for
 * the field's type V chosen at compile time. A caller passes the record as QXTagData, Get casts it
 * down to Owner, and the accessor works on the field in place. Where an accessor does not fit V,
 * it answers with a default value, false, null, zero or Rejected, or does nothing, so readers and
 * writers can call it without knowing V. Records arrive as base pointers, are checked against the
 * declared class and are then owned by the field or container.
 */
#pragma once

#include "tagdata/format/QXByteReader.h"
#include "tagdata/meta/QXMetaData.h"
#include "tagdata/meta/QXTagTypeOf.h"

#include <type_traits>

namespace QXTag {

// The typed accessor of one field `V Owner::*`; instantiated by QXTagClassBuilder.
template <typename Owner, typename V> class QXTagMember final : public QXMetaData {
public:
    QXTagMember(std::string fieldName, std::optional<QXTagAttribute> attribute, V Owner::*field)
        : QXMetaData(std::move(fieldName), std::move(attribute), QXTagTypeOf<V>()), m_Field(field) {}

    QXTagValue GetValue(const QXTagData& record) const override {
        const V& value = Get(record);
        if constexpr (kIsPlainValue<V>) {
            return value;
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<int32_t>(value);
        } else {
            return {};
        }
    }

    // The result tells whether the member takes plain values, not whether one was stored. An
    // int64_t offered to an int32_t field returns true and leaves the field alone, because get_if
    // matches the exact type and converts nothing.
    bool SetValue(QXTagData& record, QXTagValue value) const override {
        if constexpr (kIsPlainValue<V>) {
            if (V* typed = std::get_if<V>(&value)) {
                Get(record) = std::move(*typed);
            }
            return true;
        } else if constexpr (std::is_enum_v<V>) {
            if (const int32_t* typed = std::get_if<int32_t>(&value)) {
                Get(record) = static_cast<V>(*typed);
            }
            return true;
        } else {
            return false;
        }
    }

    // The read is chosen by the field's C++ type, not by its tag kind, so a UniqueID or
    // Translation held in a uint32_t goes through ReadUInt32. When the result is false, nothing
    // has been taken from the reader.
    bool ReadBinary(QXTagData& record, QXByteReader& reader) const override {
        V& field = Get(record);
        if constexpr (std::is_same_v<V, int32_t>) {
            field = reader.ReadInt32();
        } else if constexpr (std::is_same_v<V, int64_t>) {
            field = reader.ReadInt64();
        } else if constexpr (std::is_same_v<V, uint32_t>) {
            field = reader.ReadUInt32();
        } else if constexpr (std::is_same_v<V, uint64_t>) {
            field = reader.ReadUInt64();
        } else if constexpr (std::is_same_v<V, float>) {
            field = reader.ReadFloat();
        } else if constexpr (std::is_same_v<V, double>) {
            field = reader.ReadDouble();
        } else if constexpr (std::is_same_v<V, bool>) {
            field = reader.ReadBool();
        } else if constexpr (std::is_same_v<V, std::string>) {
            // The string holds its own characters after the assignment, so the field does not
            // depend on the reader's buffer.
            field = reader.ReadStringView();
        } else if constexpr (std::is_enum_v<V>) {
            // A number without an enumerator is kept as it is; QXTagEnumInfo::Format writes such a
            // value as digits.
            field = static_cast<V>(reader.ReadInt32());
        } else {
            return false;
        }
        return true;
    }

    size_t Count(const QXTagData& record) const override {
        if constexpr (Traits::IsList) {
            return Get(record).size();
        } else if constexpr (Traits::IsMap) {
            return Get(record).Size();
        } else {
            return 0;
        }
    }

    void Clear(QXTagData& record) const override {
        if constexpr (Traits::IsList) {
            Get(record).clear();
        } else if constexpr (Traits::IsMap) {
            Get(record).Clear();
        }
    }

    // For a list this changes the capacity alone: Count stays the same until elements are
    // appended.
    void Reserve(QXTagData& record, size_t count) const override {
        if constexpr (Traits::IsList) {
            Get(record).reserve(count);
        } else if constexpr (Traits::IsMap) {
            Get(record).Reserve(count);
        }
    }

    // The index must be below Count, since the vector's operator[] does not check it. Lists of
    // records or enumerations give the default value; records are reached through RecordAt.
    QXTagValue ValueAt(const QXTagData& record, size_t index) const override {
        if constexpr (Traits::IsList) {
            if constexpr (kIsPlainValue<typename Traits::Element>) {
                return Get(record)[index];
            }
        }
        return {};
    }

    QXTagValue KeyAt(const QXTagData& record, size_t index) const override {
        if constexpr (Traits::IsMap) {
            return Get(record).At(index).first;
        } else {
            return {};
        }
    }

    // Shares the lookup of the overload below. Casting const away is harmless here because that
    // overload just fetches a pointer, and the result is const again.
    const QXTagData* RecordAt(const QXTagData& record, size_t index) const override {
        return RecordAt(const_cast<QXTagData&>(record), index);
    }

    // Serves lists of record pointers and maps. Null can mean that the member has no records or
    // that the list slot itself is empty, so callers cannot tell the two apart from the result
    // alone.
    QXTagData* RecordAt(QXTagData& record, size_t index) const override {
        if constexpr (Traits::IsList) {
            if constexpr (QXTagTypeTraits<typename Traits::Element>::IsRecordPtr) {
                return Get(record)[index].get();
            }
        } else if constexpr (Traits::IsMap) {
            return Get(record).At(index).second.get();
        }
        return nullptr;
    }

    // Copies the value in when it holds exactly the element type. A uint32_t offered to a list of
    // int32_t returns false and the list stays unchanged.
    bool AppendValue(QXTagData& record, const QXTagValue& value) const override {
        if constexpr (Traits::IsList) {
            using E = typename Traits::Element;
            if constexpr (kIsPlainValue<E>) {
                if (const E* typed = std::get_if<E>(&value)) {
                    Get(record).push_back(*typed);
                    return true;
                }
            }
        }
        return false;
    }

    AddResult AppendRecord(QXTagData& record, std::unique_ptr<QXTagData> element) const override {
        if constexpr (Traits::IsList) {
            using E = typename Traits::Element;
            if constexpr (QXTagTypeTraits<E>::IsRecordPtr) {
                using R = typename QXTagTypeTraits<E>::Record;
                // The class test is what makes the downcast valid, since static_cast checks
                // nothing at run time. A null or foreign element never reaches release, so its
                // unique_ptr still destroys it on return.
                if (element && element->TagClass().IsA(R::StaticTagClass())) {
                    Get(record).emplace_back(static_cast<R*>(element.release()));
                    return AddResult::Added;
                }
            }
        }
        return AddResult::Rejected;
    }

    AddResult AddEntry(QXTagData& record, const QXTagValue& key,
                       std::unique_ptr<QXTagData> value) const override {
        if constexpr (Traits::IsMap) {
            using K = typename Traits::Key;
            using R = typename Traits::Record;
            const K* typedKey = std::get_if<K>(&key);
            // The key must hold exactly K and the value must be an R or derive from it; otherwise
            // the map is not touched and the value is destroyed on return.
            if (!typedKey || !value || !value->TagClass().IsA(R::StaticTagClass())) {
                return AddResult::Rejected;
            }
            // Ownership goes directly from the base pointer to a typed one, so the record has an
            // owner when Add runs. A false from Add is reported as Duplicate, which keeps it apart
            // from a wrong type.
            std::unique_ptr<R> typed(static_cast<R*>(value.release()));
            return Get(record).Add(*typedKey, std::move(typed)) ? AddResult::Added : AddResult::Duplicate;
        } else {
            return AddResult::Rejected;
        }
    }

    const QXTagData* GetRecord(const QXTagData& record) const override {
        return GetRecord(const_cast<QXTagData&>(record));
    }

    // Null means either that the field is not a record pointer or that it holds no record at the
    // moment.
    QXTagData* GetRecord(QXTagData& record) const override {
        if constexpr (Traits::IsRecordPtr) {
            return Get(record).get();
        } else {
            return nullptr;
        }
    }

    // A record already held is destroyed by reset, so pointers taken from GetRecord before this
    // call become invalid. A null value is Rejected, which means the field cannot be emptied this
    // way.
    AddResult SetRecord(QXTagData& record, std::unique_ptr<QXTagData> value) const override {
        if constexpr (Traits::IsRecordPtr) {
            using R = typename Traits::Record;
            if (value && value->TagClass().IsA(R::StaticTagClass())) {
                Get(record).reset(static_cast<R*>(value.release()));
                return AddResult::Added;
            }
        }
        return AddResult::Rejected;
    }

private:
    using Traits = QXTagTypeTraits<V>;

    // The cast is not checked at run time: the record must be an Owner or derive from it. That
    // second case is what lets a base class's members work on records of a derived class.
    V& Get(QXTagData& record) const { return static_cast<Owner&>(record).*m_Field; }
    const V& Get(const QXTagData& record) const { return static_cast<const Owner&>(record).*m_Field; }

    V Owner::*m_Field;
};

} // namespace QXTag
