#pragma once

#include "tagdata/core/QXTagValue.h"
#include "tagdata/meta/QXTagAttribute.h"

#include <memory>
#include <optional>
#include <string>

namespace QXTag {

class QXByteReader;
class QXTagData;

// One member of a record class, with typed access for the readers and writers.
// Every public field is a member; one without attribute is passed over by the
// formats. Which accessors apply follows from the attribute's TagType.
class QXMetaData {
public:
    enum class AddResult { Added = 0, Duplicate = 1, Rejected = 2, MaxCount = 3 };

    QXMetaData(std::string fieldName, std::optional<QXTagAttribute> attribute, const QXTagTypeInfo& type)
        : m_FieldName(std::move(fieldName)), m_Attribute(std::move(attribute)), m_Type(&type) {}
    virtual ~QXMetaData() = default;

    const std::string& Name() const { return m_Attribute ? m_Attribute->PropName : m_FieldName; }
    const std::string& FieldName() const { return m_FieldName; }
    const QXTagAttribute* Attribute() const { return m_Attribute ? &*m_Attribute : nullptr; }
    TagType GetTagType() const { return m_Attribute ? m_Attribute->Type : TagType::None; }
    const QXTagTypeInfo& ValueType() const { return *m_Type; }
    TagMemberInfoType MemberInfoType() const { return TagMemberInfoType::Field; }

    // Plain kinds (numbers, texts, enumerations as int32).
    virtual QXTagValue GetValue(const QXTagData& record) const = 0;
    // A value of another type leaves the member as it was.
    virtual bool SetValue(QXTagData& record, QXTagValue value) const = 0;

    // Reads a plain kind straight from the binary form into the field; false for
    // members it does not apply to. The binary reader's fast path.
    virtual bool ReadBinary(QXTagData&, QXByteReader&) const { return false; }

    // List and Map members.
    virtual size_t Count(const QXTagData&) const { return 0; }
    virtual void Clear(QXTagData&) const {}
    virtual void Reserve(QXTagData&, size_t) const {}
    virtual QXTagValue ValueAt(const QXTagData&, size_t) const { return {}; }
    virtual QXTagValue KeyAt(const QXTagData&, size_t) const { return {}; }
    virtual const QXTagData* RecordAt(const QXTagData&, size_t) const { return nullptr; }
    virtual QXTagData* RecordAt(QXTagData&, size_t) const { return nullptr; }
    virtual bool AppendValue(QXTagData&, const QXTagValue&) const { return false; }
    // Rejected when the record is not of the element class.
    virtual AddResult AppendRecord(QXTagData&, std::unique_ptr<QXTagData>) const {
        return AddResult::Rejected;
    }
    virtual AddResult AddEntry(QXTagData&, const QXTagValue&, std::unique_ptr<QXTagData>) const {
        return AddResult::Rejected;
    }

    // Class members.
    virtual const QXTagData* GetRecord(const QXTagData&) const { return nullptr; }
    virtual QXTagData* GetRecord(QXTagData&) const { return nullptr; }
    virtual AddResult SetRecord(QXTagData&, std::unique_ptr<QXTagData>) const { return AddResult::Rejected; }

private:
    std::string m_FieldName;
    std::optional<QXTagAttribute> m_Attribute;
    const QXTagTypeInfo* m_Type;
};

} // namespace QXTag
