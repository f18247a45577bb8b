#pragma once

#include "tagdata/core/QXTagData.h"
#include "tagdata/meta/QXMetaData.h"
#include "tagdata/meta/QXTagTypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QXTag {

// The description of one record class: its class mark, base, factory and its
// members in member order (own fields first, then the base's). Both file forms
// are positional in this order.
class QXMetaClassData {
public:
    using Factory = std::unique_ptr<QXTagData> (*)();

    struct Parts {
        std::string FullName;
        std::string TagName;
        TagType ClassType = TagType::Class;
        const QXMetaClassData* Base = nullptr;
        Factory Create = nullptr;
        std::vector<std::unique_ptr<QXMetaData>> OwnMembers;
    };

    explicit QXMetaClassData(Parts parts);
    QXMetaClassData(const QXMetaClassData&) = delete;
    QXMetaClassData& operator=(const QXMetaClassData&) = delete;

    const QXTagTypeInfo& Type() const { return m_Type; }
    const std::string& FullName() const { return m_Type.Name; }
    const std::string& TagName() const { return m_TagName; }
    TagType ClassTagType() const { return m_ClassType; }
    bool IsCategory() const { return m_ClassType == TagType::Category; }
    const QXMetaClassData* Base() const { return m_Base; }
    bool IsA(const QXMetaClassData& other) const;
    std::unique_ptr<QXTagData> Create() const { return m_Create(); }

    const std::vector<const QXMetaData*>& GetMembers() const { return m_Members; }
    const QXMetaData* GetMember(std::string_view name) const;
    // Translation members paired with the member that receives their text (null when none).
    const std::vector<std::pair<const QXMetaData*, const QXMetaData*>>& TranslationMembers() const {
        return m_Translations;
    }

private:
    QXTagTypeInfo m_Type;
    std::string m_TagName;
    TagType m_ClassType;
    const QXMetaClassData* m_Base;
    Factory m_Create;
    std::vector<std::unique_ptr<QXMetaData>> m_OwnMembers;
    std::vector<const QXMetaData*> m_Members;
    std::unordered_map<std::string_view, const QXMetaData*> m_ByName;
    std::vector<std::pair<const QXMetaData*, const QXMetaData*>> m_Translations;
};

} // namespace QXTag
