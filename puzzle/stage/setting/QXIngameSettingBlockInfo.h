/*
 * Keeps one board cell's coordinates, tile kind, rotation and flags as a plain value, which the
 * stage layout reads entry by entry to set up cells and tiles.
 */
#pragma once

#include "puzzle/board/QXBlockTypes.h"

// One board cell of a stage as it is handed to the in-game set-up.
class QXIngameSettingBlockInfo {
public:
    void Set(int x, int y, QXBlockKindType kind, QXBlockRotateType rotation, bool isStatic,
             bool isRandomRotate);
    void SetNew(bool isNew) { m_IsNew = isNew; }

    int GetX() const { return m_X; }
    int GetY() const { return m_Y; }
    QXBlockKindType GetKindType() const { return m_KindType; }
    QXBlockRotateType GetRotateType() const { return m_RotateType; }
    bool GetIsStatic() const { return m_IsStatic; }
    bool GetIsNew() const { return m_IsNew; }
    bool GetIsRandomRotate() const { return m_IsRandomRotate; }

    void SetX(int x) { m_X = x; }
    void SetY(int y) { m_Y = y; }
    void SetKindType(QXBlockKindType kind) { m_KindType = kind; }
    void SetRotateType(QXBlockRotateType rotation) { m_RotateType = rotation; }
    void SetIsStatic(bool isStatic) { m_IsStatic = isStatic; }
    void SetIsRandomRotate(bool isRandomRotate) { m_IsRandomRotate = isRandomRotate; }

private:
    int m_X = 0;
    int m_Y = 0;
    // An entry that is never filled therefore turns its board cell unusable in SetupTiles.
    QXBlockKindType m_KindType = QXBlockKindType::Unusable;
    QXBlockRotateType m_RotateType = QXBlockRotateType::CW_0;
    bool m_IsStatic = false;
    bool m_IsNew = false;
    // Honoured only while m_IsStatic is false: SetupTile then draws a rotation over the one in
    // m_RotateType.
    bool m_IsRandomRotate = false;
};
