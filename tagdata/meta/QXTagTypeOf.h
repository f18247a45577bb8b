/*
 * Maps C++ field types to their runtime descriptions. QXTagTypeTraits sorts a type into record
 * pointer, list, map or none of these, and kIsPlainValue marks the types that pass through
 * QXTagValue unchanged. QXTagTypeOf uses the traits to build a description on first use, going
 * down into element, key and value types, and then returns the same object on later calls.
 * QXTagMember and QXTagClassBuilder branch on the same traits, so a new container shape has to be
 * handled in them as well.
 */
#pragma once

#include "tagdata/core/QXTagData.h"
#include "tagdata/core/QXTagMap.h"
#include "tagdata/meta/QXMetaClassData.h"
#include "tagdata/meta/QXTagEnumInfo.h"
#include "tagdata/meta/QXTagTypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace QXTag {

// The fallback for types that are no container or record pointer. It has no Record, Element or
// Key, so code may name those just inside an if constexpr branch that has tested the matching
// flag.
template <typename V> struct QXTagTypeTraits {
    static constexpr bool IsRecordPtr = false;
    static constexpr bool IsList = false;
    static constexpr bool IsMap = false;
};
template <typename R> struct QXTagTypeTraits<std::unique_ptr<R>> {
    static constexpr bool IsRecordPtr = true;
    static constexpr bool IsList = false;
    static constexpr bool IsMap = false;
    using Record = R;
};
template <typename E> struct QXTagTypeTraits<std::vector<E>> {
    static constexpr bool IsRecordPtr = false;
    static constexpr bool IsList = true;
    static constexpr bool IsMap = false;
    using Element = E;
};
// Record is the record class itself, not a pointer to it, although QXTagMember hands entries to
// the map as std::unique_ptr<R>.
template <typename K, typename R> struct QXTagTypeTraits<QXTagMap<K, R>> {
    static constexpr bool IsRecordPtr = false;
    static constexpr bool IsList = false;
    static constexpr bool IsMap = true;
    using Key = K;
    using Record = R;
};

// Enumerations are left out because they pass through QXTagValue as int32_t. QXTagMember calls
// std::get_if with these types, so a type added here must also be an alternative of QXTagValue or
// the build fails.
template <typename V>
constexpr bool kIsPlainValue =
    std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> || std::is_same_v<V, uint32_t> ||
    std::is_same_v<V, uint64_t> || std::is_same_v<V, float> || std::is_same_v<V, double> ||
    std::is_same_v<V, bool> || std::is_same_v<V, std::string>;

QXTagTypeInfo MakePlainTypeInfo(const char* name, TagType tagType);
// The list and map descriptions keep pointers to their arguments, so do not pass temporaries.
QXTagTypeInfo MakeListTypeInfo(const QXTagTypeInfo& element);
QXTagTypeInfo MakeMapTypeInfo(const QXTagTypeInfo& key, const QXTagTypeInfo& value);
QXTagTypeInfo MakeEnumTypeInfo(const QXTagEnumInfo& info);

// The type description of a declared member type. A record pointer (a Class
// member or list element) is described by its record class.
template <typename V> const QXTagTypeInfo& QXTagTypeOf() {
    // Each V gets its own function-local static. It is initialised once, even when threads race
    // for the first call, and its address stays valid for the pointers kept by attributes,
    // containers and the registry.
    if constexpr (std::is_same_v<V, int32_t>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("Int32", TagType::Int);
        return info;
    } else if constexpr (std::is_same_v<V, int64_t>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("Int64", TagType::Int64);
        return info;
    } else if constexpr (std::is_same_v<V, uint32_t>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("UInt32", TagType::UInt);
        return info;
    } else if constexpr (std::is_same_v<V, uint64_t>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("UInt64", TagType::UInt64);
        return info;
    } else if constexpr (std::is_same_v<V, int16_t>) {
        // The description gives the name an entry in the registry, but a direct field of this type
        // is still refused at compile time by QXTagClassBuilder.
        static const QXTagTypeInfo info = MakePlainTypeInfo("Int16", TagType::None);
        return info;
    } else if constexpr (std::is_same_v<V, uint16_t>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("UInt16", TagType::None);
        return info;
    } else if constexpr (std::is_same_v<V, float>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("Single", TagType::Float);
        return info;
    } else if constexpr (std::is_same_v<V, double>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("Double", TagType::Double);
        return info;
    } else if constexpr (std::is_same_v<V, bool>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("Boolean", TagType::Bool);
        return info;
    } else if constexpr (std::is_same_v<V, std::string>) {
        static const QXTagTypeInfo info = MakePlainTypeInfo("String", TagType::String);
        return info;
    } else if constexpr (std::is_enum_v<V>) {
        // Needs the QXTagEnumOf specialisation for V; without one the program does not link.
        static const QXTagTypeInfo info = MakeEnumTypeInfo(QXTagEnumOf<V>());
        // The base test needs the full definition of a record class, so a forward declaration is
        // not enough where this is instantiated.
        return info;
    } else if constexpr (std::is_base_of_v<QXTagData, V>) {
        // No static here: the description belongs to the class data, so a record and a pointer to
        // it share one object and one name.
        return V::StaticTagClass().Type();
    } else if constexpr (QXTagTypeTraits<V>::IsRecordPtr) {
        return QXTagTypeOf<typename QXTagTypeTraits<V>::Record>();
    } else if constexpr (QXTagTypeTraits<V>::IsList) {
        // The element's description is completed first, as the argument. A
        // std::vector<std::vector<int32_t>> builds "Int32", then "List[Int32]", then
        // "List[List[Int32]]".
        static const QXTagTypeInfo info =
            MakeListTypeInfo(QXTagTypeOf<typename QXTagTypeTraits<V>::Element>());
        return info;
    } else {
        // The last branch takes maps alone; any other type that got this far stops the build here
        // instead of getting a wrong description.
        static_assert(QXTagTypeTraits<V>::IsMap, "a member type the tag formats cannot store");
        static const QXTagTypeInfo info = MakeMapTypeInfo(QXTagTypeOf<typename QXTagTypeTraits<V>::Key>(),
                                                          QXTagTypeOf<typename QXTagTypeTraits<V>::Record>());
        return info;
    }
}

} // namespace QXTag
