/*
 * Empties the cell and clears both flags but keeps its coordinate.
 */
#include "puzzle/mypark/QXMyParkBoardCell.h"

bool QXMyParkBoardCell::Initialize() {
    m_TileID = 0;
    m_Flag1 = false;
    m_Flag2 = false;
    return true;
}
