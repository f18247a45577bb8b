#pragma once

#include "IngameSystemFixture.h"

#include <utility>
#include <vector>

// Plays a stage the way a player does, through the player input controller and
// the HUD buttons only: each movable tile goes onto a board cell that expects
// its kind and is turned until it shows the expected rotation.
class StagePlayTest : public IngameSystemTest {
protected:
    struct Placement {
        int tileId;
        QXCoordinate cell;
    };

    // Board cells in board order, each with the first free movable tile of the
    // kind it expects.
    std::vector<Placement> Plan() {
        std::vector<Placement> plan;
        std::vector<bool> used(static_cast<std::size_t>(Board().BlockCount()), false);
        for (int i = 0; i < Board().BoardCellCount(); ++i) {
            const QX3MCell& cell = *Board().GetBoardCellByIndex(i);
            if (cell.m_UsableType != QXCellUsableType::Usable || cell.m_IsStatic ||
                !QX3MBlockUtil::IsValidKind(cell.m_ExpectedKind)) {
                continue;
            }
            for (int id = 0; id < Board().BlockCount(); ++id) {
                const QX3MBlock& tile = *Board().GetBlockById(id);
                if (!used[static_cast<std::size_t>(id)] && !tile.m_IsStatic &&
                    tile.m_Kind == cell.m_ExpectedKind) {
                    used[static_cast<std::size_t>(id)] = true;
                    plan.push_back({id, cell.m_Coord});
                    break;
                }
            }
        }
        return plan;
    }

    bool Ended() const { return m_System.GetCurrentProcessorType() == Type::None; }

    void Swipe(int tileId, QXCellRegionType toRegion, QXCoordinate to) {
        const QX3MBlock& tile = *Board().GetBlockById(tileId);
        m_System.GetPlayerInputController()->SwipeBlock(tileId, tile.m_Region, tile.m_Cell.x, tile.m_Cell.y,
                                                        toRegion, to.x, to.y);
        ASSERT_TRUE(SettleOrEnd());
    }

    void Place(const Placement& placement) {
        Swipe(placement.tileId, QXCellRegionType::Board, placement.cell);
        const QX3MCell& cell = *Board().GetBoardCell(placement.cell.x, placement.cell.y);
        for (int turn = 0; turn < 4 && !Ended(); ++turn) {
            if (Board().GetBlockById(placement.tileId)->m_Rotation == cell.m_ExpectedRotation) {
                return;
            }
            m_System.GetPlayerInputController()->RotateBlock(placement.tileId);
            ASSERT_TRUE(SettleOrEnd());
        }
    }
};
