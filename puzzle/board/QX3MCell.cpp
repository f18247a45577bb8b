/*
 * Resets a cell's block id and two flags, leaving its other fields as they were.
 */
#include "puzzle/board/QX3MCell.h"

bool QX3MCell::Initialize() {
    m_IsStatic = false;
    m_BlockId = -1;
    m_IsHint = false;
    return true;
}

void QX3MCell::SetExpected(QXBlockKindType kind, QXBlockRotateType rotation) {
    m_ExpectedKind = kind;
    m_ExpectedRotation = rotation;
}
