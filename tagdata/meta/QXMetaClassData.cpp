/*
 * Builds the description of one data class, joining its own members with those of its base, and
 * answers lookups by name and ancestry.
 */
#include "tagdata/meta/QXMetaClassData.h"

#include "tagdata/meta/QXTagDataTypeManager.h"

#include <stdexcept>

namespace QXTag {

QXMetaClassData::QXMetaClassData(Parts parts)
    : m_TagName(std::move(parts.TagName)), m_ClassType(parts.ClassType), m_Base(parts.Base),
      m_Create(parts.Create), m_OwnMembers(std::move(parts.OwnMembers)) {
    m_Type.Name = std::move(parts.FullName);
    m_Type.TypeKind = QXTagTypeInfo::Kind::Record;
    m_Type.PlainTagType = TagType::Class;
    m_Type.Class = this;
    for (const auto& member : m_OwnMembers) {
        m_Members.push_back(member.get());
    }
    if (m_Base) {
        // The base must be fully built by now, as its member list is copied here.
        m_Members.insert(m_Members.end(), m_Base->GetMembers().begin(), m_Base->GetMembers().end());
    }
    for (const QXMetaData* member : m_Members) {
        // Covers inherited members too, so a class cannot reuse a name from its base.
        if (!m_ByName.emplace(member->Name(), member).second) {
            throw std::logic_error(m_Type.Name + ": two members named " + member->Name());
        }
    }
    // A second pass, because a translation may name a member that comes later in the list; an
    // unknown name is stored as null.
    for (const QXMetaData* member : m_Members) {
        if (member->GetTagType() == TagType::Translation) {
            m_Translations.emplace_back(member, GetMember(member->Attribute()->PropTranslationName));
        }
    }
    // Comes last, so a throw above registers nothing.
    QXTagDataTypeManager::Register(m_Type);
}

bool QXMetaClassData::IsA(const QXMetaClassData& other) const {
    for (const QXMetaClassData* cls = this; cls; cls = cls->m_Base) {
        if (cls == &other) {
            return true;
        }
    }
    return false;
}

const QXMetaData* QXMetaClassData::GetMember(std::string_view name) const {
    const auto it = m_ByName.find(name);
    return it == m_ByName.end() ? nullptr : it->second;
}

} // namespace QXTag
