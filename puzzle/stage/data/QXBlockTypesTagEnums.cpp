/*
 * Supplies the tables that pair names with numbers for three tile enumerations, as specialisations
 * of QXTagEnumOf. Each table is a function-local static, made on first request and then shared.
 * Most numbers are written out here, so a changed enumerator value has to be changed in its table
 * too.
 */
#include "puzzle/stage/data/QXBlockTypesTagEnums.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockKindType>() {
    static const QXTagEnumInfo info = [] {
        static const char* const kinds[] = {"T_001", "T_002", "T_003", "T_004", "T_005", "T_006",
                                            "T_007", "T_008", "T_009", "T_010", "T_011", "T_012",
                                            "T_013", "T_014", "T_015", "T_016", "T_017", "T_018",
                                            "T_019", "T_020", "T_021", "T_022", "T_023", "T_024"};
        std::vector<QXTagEnumInfo::Entry> entries = {{"None", 0}, {"Unusable", 1}};
        // The names take consecutive numbers from T_001 on, so T_005 gets T_001's value plus 4.
        // This is right only while the enumerators run in the same order without gaps.
        int32_t value = static_cast<int32_t>(QXBlockKindType::T_001);
        for (const char* name : kinds) {
            entries.push_back({name, value++});
        }
        return QXTagEnumInfo("QXBlockKindType", std::move(entries));
    }();
    return info;
}

template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockTileType>() {
    static const QXTagEnumInfo info("QXBlockTileType",
                                    {{"None", 0}, {"Grass", 1}, {"Road", 2}, {"Castle", 3}});
    return info;
}

template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockRotateType>() {
    static const QXTagEnumInfo info("QXBlockRotateType",
                                    {{"CW_0", 0}, {"CW_90", 1}, {"CW_180", 2}, {"CW_270", 3}});
    return info;
}

} // namespace QXTag
