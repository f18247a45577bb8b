/*
 * Records one tile of a stage layer. Stage setup copies its position, kind, rotation and flags
 * into the setting data but leaves the three Value fields behind.
 */
#pragma once

#include "puzzle/stage/data/QXBlockTypesTagEnums.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>

class QXBlockInfo : public QXTag::QXTagData {
    QX_TAG_RECORD(QXBlockInfo)

public:
    int32_t X = 0;
    int32_t Y = 0;
    QXBlockKindType BlockKindType = QXBlockKindType::Unusable;
    QXBlockRotateType BlockRotateType = QXBlockRotateType::CW_0;
    bool IsStatic = false;
    bool IsNew = false;
    /* Stage setup passes this flag on negated, so the default false becomes true there. */
    bool IsUnUseRandomRotate = false;
    int32_t Value01 = 0;
    int32_t Value02 = 0;
    int32_t Value03 = 0;
};
