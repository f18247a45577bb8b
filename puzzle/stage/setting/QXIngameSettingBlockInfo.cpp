/*
 * Fills one cell record in a single call; the new mark is left as it is and goes through SetNew.
 */
#include "puzzle/stage/setting/QXIngameSettingBlockInfo.h"

void QXIngameSettingBlockInfo::Set(int x, int y, QXBlockKindType kind, QXBlockRotateType rotation,
                                   bool isStatic, bool isRandomRotate) {
    m_X = x;
    m_Y = y;
    m_KindType = kind;
    m_RotateType = rotation;
    m_IsStatic = isStatic;
    m_IsRandomRotate = isRandomRotate;
}
