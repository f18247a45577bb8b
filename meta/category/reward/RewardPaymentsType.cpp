/*
 * Pairs each payment type's name with its integer; MaxCount is not listed.
 */
#include "meta/category/reward/RewardPaymentsType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<RewardPaymentsType>() {
    static const QXTagEnumInfo info("RewardPaymentsType", {{"Immediate", 0}, {"Mail", 1}});
    return info;
}

} // namespace QXTag
