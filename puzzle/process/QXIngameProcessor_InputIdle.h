#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/process/QXIngameProcessor.h"

class QX3MBlock;
class QX3MCell;

// Waits for the player. Its operations judge and apply every command; an
// accepted one finishes it towards InputSetting, which saves and judges.
class QXIngameProcessor_InputIdle : public QXIngameProcessor {
public:
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const QXIngameProcessorArgs* args) override;
    void OnExit() override {}
    void OnStep() override {}

    // Not while presentation runs, and not once the stage is won.
    bool CanAcceptInput() const;
    bool Swipe(QXCellRegionType fromRegion, int fromX, int fromY, QXCellRegionType toRegion, int toX,
               int toY);
    bool Rotate(int blockId, QXBlockRotateDirType rotateDir);
    // Undoes the newest accepted move. The counters follow the record even when
    // the reverse move is refused, and the first exact match stays.
    void BringBack();
    // Spends one hint on the first empty board cell that wants a tile.
    void Hint();
    void SubMoveCount(QX3MBlock* tile);
    void SubRotateCount(int blockId);

    QX3MCell* FindHintCell() const;

private:
    void ContinueTutorialSequence();
    void OnHintSpent(QX3MCell& cell);
    bool IsDragForbidden() const;
    bool IsRotateForbidden() const;
};
