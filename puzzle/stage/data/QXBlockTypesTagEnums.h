#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "tagdata/meta/QXTagEnumInfo.h"

// The names the text form writes for the tile enumerations of the stage tables.
namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockKindType>();
template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockTileType>();
template <> const QXTagEnumInfo& QXTagEnumOf<QXBlockRotateType>();
} // namespace QXTag
