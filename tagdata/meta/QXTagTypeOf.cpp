/*
 * Builds the type descriptions whose names go into file headers and the registry. Each function
 * fills the fields its kind uses and leaves the others at their defaults, so an enumeration or a
 * container keeps PlainTagType None.
 */
#include "tagdata/meta/QXTagTypeOf.h"

#include "tagdata/meta/QXTagDataTypeManager.h"

namespace QXTag {

QXTagTypeInfo MakePlainTypeInfo(const char* name, TagType tagType) {
    QXTagTypeInfo info;
    info.Name = name;
    info.TypeKind = QXTagTypeInfo::Kind::Plain;
    info.PlainTagType = tagType;
    return info;
}

QXTagTypeInfo MakeListTypeInfo(const QXTagTypeInfo& element) {
    QXTagTypeInfo info;
    info.Name = "List[";
    info.Name += element.Name;
    info.Name += "]";
    info.TypeKind = QXTagTypeInfo::Kind::List;
    // Keeps the address and not a copy, so the element's description must outlive this one; the
    // static descriptions in QXTagTypeOf do.
    info.Element = &element;
    return info;
}

QXTagTypeInfo MakeMapTypeInfo(const QXTagTypeInfo& key, const QXTagTypeInfo& value) {
    QXTagTypeInfo info;
    // Keys of UInt32 with records named QXFieldData give "Dictionary[UInt32,QXFieldData]", without
    // a space. Lookup compares the exact text, so changing the format breaks names already
    // written.
    info.Name = "Dictionary[";
    info.Name += key.Name;
    info.Name += ",";
    info.Name += value.Name;
    info.Name += "]";
    info.TypeKind = QXTagTypeInfo::Kind::Map;
    info.Key = &key;
    info.Value = &value;
    return info;
}

QXTagTypeInfo MakeEnumTypeInfo(const QXTagEnumInfo& enumInfo) {
    QXTagTypeInfo info;
    info.Name = std::string(enumInfo.TypeName());
    info.TypeKind = QXTagTypeInfo::Kind::Enum;
    info.EnumInfo = &enumInfo;
    return info;
}

} // namespace QXTag
