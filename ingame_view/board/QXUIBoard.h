#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "ingame_view/board/QXUIBoardInterface.h"
#include "ingame_view/board/QXUIObjectNotExistType.h"

#include <cstddef>
#include <deque>
#include <vector>

class QX3MBoard;
class QXCellPosCalculator;
class QXIngameInfoData;
class QXTilePathPropInfo;
class QXUICellDecorateObject;
class QXUICellObject_Board;
class QXUITileMoveObject;

namespace eng {
class AnimationPlayer;
class Object;
class Transform;
} // namespace eng

namespace tk {
class Panel;
class TweenAlpha;
} // namespace tk

// The board of a stage: one cell view per board cell, a corner piece on every
// grid corner of the usable cells' outline, the layer of the tile views, the
// tutorial focus layer and the walkers of a solved stage. The tiles, cells,
// corners, walkers and focused views all lie in one frame, the one the cell
// position calculator works in. Cell views and corners are recycled stage after
// stage. A board made on its own (a test's stand-in) has no parts: it builds
// nothing and answers none.
class QXUIBoard : public eng::Component, public QXUIBoardInterface {
public:
    enum class BoardAnimationType { Scale = 0, EarthQuake = 1, MaxCount = 2 };

    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIBoard";
    static constexpr const char* CellAtlasPath = "Atlas/IngameAtlas2";
    static constexpr const char* DefaultCellSpriteName = "DefaultCell01";
    static constexpr std::size_t ms_InitialCapacity = 128;

    QXUIBoard();

    // Under the parent, on its layer; none, with a log line, when the template is missing.
    static QXUIBoard* Create(eng::Transform* parent);

    void Describe(eng::Fields& fields) override;
    void Awake() override;

    bool Initialize(QXCellPosCalculator* calculator, const QX3MBoard* board,
                    const QXIngameInfoData* stageInfo);
    // Forgets the stage; its walkers stop, as the path grid they walk goes with it.
    virtual void Clear();
    virtual void SetBoardInfo(const QXIngameInfoData* stageInfo, const QX3MBoard* board);
    virtual void InitBoardCellAll(const QX3MBoard* board);

    // None outside the board.
    virtual QXUICellObject_Board* GetBoardCellObject(int x, int y);
    QXUICellDecorateObject* GetCellDecoObject(int x, int y);
    // A cell without a view counts as missing.
    QXUIObjectNotExistType GetCellBlockNotExistType(int x, int y);

    void SetDefaultCellColorAll() override;
    void UpdateCellColorAll(const glm::vec4& color);
    void SetCellColor(int x, int y, const glm::vec4& color) override;

    bool EnqueueCacheBoardCellObject(QXUICellObject_Board* cell);
    bool EnqueueCacheCellDecoObject(QXUICellDecorateObject* decoration);

    void SetBlockPenelDepth(int depth);
    void SetSortingOrder(int order);
    // Kept for a layer above the tiles that nothing draws yet.
    void SetAddHighBlockPanelDepth(int depth) { m_AddHighBlockPanelDepth = depth; }
    void ResetAddHighBlockPanelDepth() { m_AddHighBlockPanelDepth = 0; }
    bool IsAddHighBlockPanel() const { return m_AddHighBlockPanelDepth != 0; }
    void PlayBoardAnimation(BoardAnimationType type);
    float GetCurrRoundBoardHeight() const;
    void SetActive(bool active);

    virtual void SetActiveTutorialFocusBlock(bool active);
    virtual bool GetActiveTutorialFocusBlock() const { return m_IsTutorialFocusBlockActive; }
    // Every corner piece, keeping its place.
    virtual void SetDecoParentAll(eng::Transform* parent);
    virtual void ReturnCellAndDecoParentAll();
    void PlayTutorialPanelAlpha(bool show, float duration);

    // Spawns walkers on the solved board's roads and water, then keeps their
    // number up; runs until the task host stops it.
    eng::Task StartTileMoveObjectDirect(QXTilePathPropInfo* pathInfo);
    void HideTileMoveObjectAll();
    const std::vector<eng::Ref<QXUITileMoveObject>>& GetTileMoveObjectList() const {
        return m_TileMoveObjectList;
    }

    eng::Transform* BlockParent() const;
    eng::Transform* FocusBlockParent() const;

    eng::Ref<eng::Object> m_BlockParent;
    eng::Ref<eng::Object> m_FocusBlockParent;
    eng::Ref<tk::Panel> m_BlockPanel;

private:
    void ResetView();
    void InitBoardCellObjectAll(const QX3MBoard& board);
    void InitCellDecoObjectAll(const QX3MBoard& board);
    void UpdateCellDecoSpriteAll();
    QXUICellObject_Board* TakeCellObject();
    QXUICellDecorateObject* TakeCellDecoObject();
    // n walkers: the tunable factor times the usable cells, halves to even.
    int WantedTileMoveObjectCount() const;
    void SpawnTileMoveObject(QXTilePathPropInfo& pathInfo, int cellSize);
    int CountActiveTileMoveObjects() const;

    eng::Ref<eng::Object> m_MoveTileParent;
    eng::Ref<eng::Object> m_TutorialFocusBlockLockerGroup;
    eng::Ref<tk::TweenAlpha> m_twToturialPanelAlpha;
    eng::Ref<eng::Object> m_BoardCellGrid;
    eng::Ref<eng::Object> m_CellDecorateGrid;
    eng::Ref<eng::AnimationPlayer> m_BoardAnimation;
    eng::Ref<eng::Object> m_BoardStaticOffsetPosTransform;

    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    const QX3MBoard* m_Board = nullptr;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<eng::Ref<QXUICellObject_Board>> m_CellObjectList;
    std::deque<eng::Ref<QXUICellObject_Board>> m_FreeCellObjects;
    std::vector<eng::Ref<QXUICellDecorateObject>> m_CellDecoObjectList;
    std::deque<eng::Ref<QXUICellDecorateObject>> m_FreeCellDecoObjects;
    std::vector<eng::Ref<QXUITileMoveObject>> m_TileMoveObjectList;

    int m_AddHighBlockPanelDepth = 0;
    bool m_IsTutorialFocusBlockActive = false;
};
