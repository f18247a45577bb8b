#pragma once

#include <vector>

class QX3MBlock;
class QX3MBoard;
class QX3MCell;
class QXCellPosCalculator;
class QXIngameInfoData;
class QXIngameSettingBlockInfo;
class QXRandom;
class QXStageSaveData;

// Lays a stage out on its board: tile kinds and rotations from the setting
// entries, then the movable tiles scattered over the space grid around the
// board. Every random draw comes from the stage's generator in a fixed order, so
// the seed, the entries and the safe screen size decide the whole layout.
class QXIngameStageLayout {
public:
    static constexpr int ms_MinScatterSnapSize = 5;
    static constexpr int ms_MaxScatterPass = 10;

    QXIngameStageLayout();

    // The calculator must be bound to the board.
    void Bind(QX3MBoard* board, QXRandom* random, QXCellPosCalculator* calculator);

    void SetupTiles(const std::vector<QXIngameSettingBlockInfo>& entries);
    static void SetupTile(QX3MBlock* tile, const QXIngameSettingBlockInfo* entry, QXRandom& random);

    // Tries snap sizes from the largest down to the smallest until every movable
    // tile found a cell; false when even the smallest left tiles outside.
    bool Scatter(int largestSnapSize, int contentWidth, int contentHeight, int adjustSize);
    bool ScatterTiles(int snapSize, int contentWidth, int contentHeight, int adjustSize);
    // Columns and rows share the parity of the board's footprint, so that the
    // board can be centred on whole space cells.
    void SetSpaceGrid(int snapSize, int contentWidth, int contentHeight);

    // Puts the tiles where the saved game had them and takes its counters; false
    // (and the scattered layout untouched) for a save that does not fit.
    bool RestoreSavedProgress(const QXStageSaveData& save, QXIngameInfoData& info);

private:
    void ScatterPass(int pass, int adjustSize);
    void CollectCandidates(int pass, int adjustSize);
    // The whole-footprint test of the calculator, for every anchor of a pass at
    // once: a table of blocked-cell counts summed from the grid's corner.
    void BuildBlockedTable();
    bool IsFootprintFree(int x, int y) const;
    void ShuffleCandidates();
    QX3MCell* TakeFittingCandidate();
    bool FitsSavedTiles(const QXStageSaveData& save) const;
    // Marks the scatter cells of a tile's square at (x, y); false when one is
    // missing, unusable or already marked.
    bool TakeSquare(int x, int y, std::vector<bool>& taken) const;

    QX3MBoard* m_Board = nullptr;
    QXRandom* m_Random = nullptr;
    QXCellPosCalculator* m_Calculator = nullptr;
    std::vector<QX3MBlock*> m_Tiles;
    std::vector<QX3MCell*> m_Candidates;
    std::vector<int> m_BlockedSums;
    // Passes that place nothing leave the grid as the table knows it.
    bool m_IsBlockedTableValid = false;
    std::size_t m_CandidateFront = 0;
};
