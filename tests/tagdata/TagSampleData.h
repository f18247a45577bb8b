#pragma once

#include "tagdata/core/QXTagRootData.h"
#include "tagdata/meta/QXMetaClassData.h"

#include <memory>
#include <string>

// Records with a non-default value in every member, made from the class
// descriptions alone, and a deep comparison of tagged members.
class TagSampleData {
public:
    // Every translation id it sets has a text in `strings`, in every language.
    explicit TagSampleData(QXTag::QXStringManager& strings) : m_Strings(strings) {}

    std::unique_ptr<QXTag::QXTagData> Make(const QXTag::QXMetaClassData& cls);
    void Fill(QXTag::QXTagData& record);

    // Empty when equal; else the path of the first difference.
    static std::string Compare(const QXTag::QXTagData& expected, const QXTag::QXTagData& actual,
                               const std::string& path = "");

    // Empty when every tagged member of the record differs from a new record's;
    // else the first member that does not.
    static std::string FirstDefaultMember(const QXTag::QXTagData& record);

private:
    QXTag::QXTagValue NextValue(QXTag::TagType kind, const QXTag::QXTagValue& current);

    QXTag::QXStringManager& m_Strings;
    int m_Counter = 0;
};

// A root holding one filled category of every category class, with an editor string table.
std::unique_ptr<QXTag::QXTagRootData> MakeSampleRoot();
