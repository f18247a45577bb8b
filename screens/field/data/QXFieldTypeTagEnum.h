/*
 * Declares the QXFieldType specialisation, which has to be visible before its first use.
 */
#pragma once

#include "meta/category/QXFieldType.h"
#include "tagdata/meta/QXTagEnumInfo.h"

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXFieldType>();
} // namespace QXTag
