#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/render/manager/QXIngameRenderManager.h"
#include "puzzle/render/process/IQXIngameRenderProcess.h"

#include <memory>
#include <vector>

class QX3MBlock;
class QX3MCell;
class QXTilePathPropInfo;
class QXUIEffectFactory;

// The one gateway from the stage logic to presentation. Logic hands it render
// records; while any is queued, running or a render tile animates, it reports
// itself busy, which holds the stage's next logic step back. It also applies
// tile snapshots to the render tiles and keeps the warning, castle-corner and
// hint widgets in step with the board.
class QXIngameRenderProcess : public IQXIngameRenderProcess {
public:
    QXIngameRenderProcess();
    ~QXIngameRenderProcess() override;

    bool Initialize(QX3MBoard* board, QXRenderBlockManager* renderTileManager, QXUIIngameMain* ingameMain,
                    QXIngameActorManager* actorManager, QXRandom* random, QXCellPosCalculator* calculator,
                    QXIngameInfoData* stageInfo, QXTilePathPropInfo* tilePathInfo,
                    QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory, bool noPresentation);
    void Release();
    void ClearRenderData();
    void Reset();

    void SetSkip(bool skip) { m_IsSkip = skip; }
    void SetNoPresentation(bool noPresentation) { m_IsNoPresentation = noPresentation; }
    void SetTutorialStart(bool tutorialStart) { m_IsTutorialStart = tutorialStart; }
    bool IsSkip() const { return m_IsSkip; }
    bool IsNoPresentation() const { return m_IsNoPresentation; }
    bool IsBusy() const { return m_IsBusy; }

    using IQXIngameRenderProcess::GetRenderData;
    std::unique_ptr<QXIngameRenderProcessorData> GetRenderData(QXIngameRenderProcessorType type) override;
    bool PushRenderData(std::unique_ptr<QXIngameRenderProcessorData> data) override;
    void Update() override;
    void UpdateBusy();
    float GetMaxQueuedDelay() const;

    void RefreshAllTiles();
    void RefreshTiles(std::vector<std::unique_ptr<QX3MBlockExtInfo>>& snapshots);
    void RefreshTileView(const QX3MBlockExtInfo* snapshot) override;
    QXRenderBlock* GetRenderTile(int tileId) const;
    int GetRenderTileCount() const;
    void CancelDrag(int tileId);
    void RefreshTileWidgets(int draggedTileId) override;
    bool IsNotTutorialStart() const override { return !m_IsTutorialStart; }

    void RefreshHintCells(int draggedTileId);
    void RefreshWarningWidgets(int draggedTileId);
    void RefreshCornerWidgets(int draggedTileId);

    static bool IsCornerKind(const QX3MBlock& tile);
    static QXBlockDirType PrevDir(QXBlockDirType dir);
    // outerRule: the top and left rims of the board expect Grass.
    bool IsWarningSide(const QX3MBlock& tile, int draggedTileId, QXBlockDirType side, bool outerRule) const;
    bool HasCastleCorner(const QX3MBlock& tile, int corner, int draggedTileId) const;
    bool IsCastleCornerPair(const QX3MBlock* tile, int corner, QXBlockDirType sideA, QXBlockDirType sideB,
                            int draggedTileId) const;

    void PlayStageClearPresentation();
    void PlayShowAnimation();
    void PlayHideAnimation();
    void RemoveAllRenderTiles();

    QXIngameRenderManager& GetRenderManager() { return *m_RenderManager; }

protected:
    void PushBackUnused(std::unique_ptr<QXIngameRenderProcessorData> data) override;

private:
    bool m_IsSkip = false;
    bool m_IsNoPresentation = false;
    bool m_IsBusy = false;
    QX3MBoard* m_Board = nullptr;
    QXRenderBlockManager* m_RenderBlockManager = nullptr;
    QXUIIngameMain* m_IngameMain = nullptr;
    QXUIEffectFactory* m_EffectFactory = nullptr;
    QXIngameInfoData* m_InfoData = nullptr;
    QXTilePathPropInfo* m_TilePathPropInfo = nullptr;
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    std::unique_ptr<QXIngameRenderManager> m_RenderManager;
    bool m_IsTutorialStart = false;
    // Kept between refreshes so that rebuilding every tile view allocates nothing.
    std::vector<std::unique_ptr<QX3MBlockExtInfo>> m_RefreshSnapshots;
};
