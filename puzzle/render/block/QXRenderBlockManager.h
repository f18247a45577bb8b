#pragma once

#include "app/util/QXRingQueue.h"
#include "puzzle/render/block/QXRenderBlock.h"

#include <cstddef>
#include <memory>
#include <vector>

class QXIngameInfoData;
class QXRandom;

// Pools the render tiles, maps tile ids to the ones in use and updates them once
// per frame. A hundred wait in the pool from the start; more are made one at a
// time when a board needs them.
class QXRenderBlockManager {
public:
    static constexpr int ms_PreparedCount = 100;
    static constexpr std::size_t ms_Capacity = 128;

    QXRenderBlockManager();
    ~QXRenderBlockManager();

    bool Initialize(eng::Transform* parent, QXPlayerInputController* inputController, QXRandom* random,
                    QXCellPosCalculator* calculator, QXUIBoardInterface* boardInterface,
                    IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker,
                    QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory,
                    QXIngameInfoData* infoData);
    void Release();
    void Reset() { ReturnAll(); }

    void AddNewToPool();
    std::unique_ptr<QXRenderBlock> TakeFromPool();
    bool PutToPool(std::unique_ptr<QXRenderBlock> renderTile);

    // False for a negative id or one that already has a render tile.
    bool CreateRenderBlock(int id);
    QXRenderBlock* GetById(int id) const;
    QXRenderBlock* GetByIndex(int index) const;
    int Count() const { return static_cast<int>(m_ActiveBlocks.size()); }
    bool Contains(int id) const { return GetById(id) != nullptr; }
    int PoolCount() const { return static_cast<int>(m_FreeBlocks.Count()); }

    void Update();
    void ReturnAll();

private:
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    QXUIBoardInterface* m_BoardInterface = nullptr;
    IQXIngameRenderProcess* m_RenderProcess = nullptr;
    IBlockInputLocker* m_InputLocker = nullptr;
    eng::Transform* m_Parent = nullptr;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    QXUIEffectFactory* m_EffectFactory = nullptr;
    QXPlayerInputController* m_InputController = nullptr;
    std::vector<std::unique_ptr<QXRenderBlock>> m_ActiveBlocks;
    // Indexed by tile id: ids are the tiles' places in the board's list, so a
    // flat table maps them without allocating per stage.
    std::vector<QXRenderBlock*> m_BlockMap;
    QXRingQueue<std::unique_ptr<QXRenderBlock>> m_FreeBlocks;
};
