#pragma once

#include <cstdint>
#include <string_view>

namespace QXTag {

// The value kind of a stored member. The numbers are part of neither file form,
// but the names are written into the text form's headers.
enum class TagType : int32_t {
    None = 0,
    Int = 1,
    Int64 = 2,
    UInt = 3,
    UInt64 = 4,
    Float = 5,
    Double = 6,
    String = 7,
    Bool = 8,
    Prefab = 9,
    Sound = 10,
    Material = 11,
    Shader = 12,
    Texture = 13,
    Category = 14,
    Map = 15,
    List = 16,
    Class = 17,
    UniqueID = 18,
    Sprite = 19,
    Atlas = 20,
    Enum = 21,
    Translation = 22,
    MaxCount = 23
};

enum class TagMemberInfoType { None = 0, Property = 1, Field = 2, MaxCount = 3 };

constexpr bool IsStoredTagType(TagType type) {
    return type >= TagType::Int && type <= TagType::Translation;
}

// The eight kinds whose value is a text.
constexpr bool IsTextTagType(TagType type) {
    switch (type) {
    case TagType::String:
    case TagType::Prefab:
    case TagType::Sound:
    case TagType::Material:
    case TagType::Shader:
    case TagType::Texture:
    case TagType::Sprite:
    case TagType::Atlas:
        return true;
    default:
        return false;
    }
}

std::string_view TagTypeName(TagType type);

} // namespace QXTag
