/*
 * Owns every render tile, either in the free queue or in the active list. Initialize stores the
 * services and fills the queue, CreateRenderBlock moves a tile to the active list and enters it in
 * the id table, and ReturnAll sends all active tiles back at once. The id table holds plain
 * pointers into the active list, so the two are filled and emptied together.
 */
#include "puzzle/render/block/QXRenderBlockManager.h"

QXRenderBlockManager::QXRenderBlockManager() : m_FreeBlocks(ms_Capacity) {
    m_ActiveBlocks.reserve(ms_Capacity);
    m_BlockMap.reserve(ms_Capacity);
}

QXRenderBlockManager::~QXRenderBlockManager() = default;

bool QXRenderBlockManager::Initialize(eng::Transform* parent, QXPlayerInputController* inputController,
                                      QXRandom* /*random*/, QXCellPosCalculator* calculator,
                                      QXUIBoardInterface* boardInterface,
                                      IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker,
                                      QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory,
                                      QXIngameInfoData* /*infoData*/) {
    m_Parent = parent;
    m_InputController = inputController;
    m_CellPosCalculator = calculator;
    m_BoardInterface = boardInterface;
    m_RenderProcess = renderProcess;
    m_InputLocker = inputLocker;
    m_SoundSystem = soundSystem;
    m_EffectFactory = effectFactory;
    // Prepared tiles have their states but no view yet; CreateRenderBlock gets them one through
    // Create.
    for (int i = 0; i < ms_PreparedCount; ++i) {
        AddNewToPool();
    }
    return true;
}

void QXRenderBlockManager::Release() {
    m_CellPosCalculator = nullptr;
    m_BoardInterface = nullptr;
    m_RenderProcess = nullptr;
    m_InputLocker = nullptr;
    m_Parent = nullptr;
    m_SoundSystem = nullptr;
    m_EffectFactory = nullptr;
    m_InputController = nullptr;
    // Moves the active tiles into the queue first, so that the loop below reaches every tile. Each
    // tile is destroyed at the end of its pass.
    ReturnAll();
    while (!m_FreeBlocks.Empty()) {
        std::unique_ptr<QXRenderBlock> renderTile = m_FreeBlocks.Pop();
        renderTile->SetVisible(false);
        renderTile->SetActive(false);
        renderTile->Clear();
        renderTile->Release();
    }
}

void QXRenderBlockManager::AddNewToPool() {
    auto renderTile = std::make_unique<QXRenderBlock>();
    // Done here, once per tile, so that whatever comes out of the pool is ready for Create.
    renderTile->InitializeStates();
    m_FreeBlocks.Push(std::move(renderTile));
}

std::unique_ptr<QXRenderBlock> QXRenderBlockManager::TakeFromPool() {
    if (m_FreeBlocks.Empty()) {
        AddNewToPool();
    }
    return m_FreeBlocks.Pop();
}

bool QXRenderBlockManager::PutToPool(std::unique_ptr<QXRenderBlock> renderTile) {
    if (!renderTile) {
        return false;
    }
    m_FreeBlocks.Push(std::move(renderTile));
    return true;
}

bool QXRenderBlockManager::CreateRenderBlock(int id) {
    if (id < 0 || Contains(id)) {
        return false;
    }
    std::unique_ptr<QXRenderBlock> renderTile = TakeFromPool();
    renderTile->Create(id, m_Parent, m_CellPosCalculator, m_InputController, m_BoardInterface,
                       m_RenderProcess, m_InputLocker, m_SoundSystem, m_EffectFactory);
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= m_BlockMap.size()) {
        // Ids may arrive in any order. With an empty table, id 5 makes it 6 long and leaves slots
        // 0 to 4 null, which GetById reports as absent.
        m_BlockMap.resize(slot + 1, nullptr);
    }
    // The pointer stays valid when the active list grows, because only the owning pointers move,
    // not the tiles.
    m_BlockMap[slot] = renderTile.get();
    m_ActiveBlocks.push_back(std::move(renderTile));
    return true;
}

QXRenderBlock* QXRenderBlockManager::GetById(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= m_BlockMap.size()) {
        return nullptr;
    }
    return m_BlockMap[static_cast<std::size_t>(id)];
}

// The index follows the order of creation, not the id: after creating ids 4 and 2, index 0 gives
// tile 4.
QXRenderBlock* QXRenderBlockManager::GetByIndex(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return m_ActiveBlocks[static_cast<std::size_t>(index)].get();
}

void QXRenderBlockManager::Update() {
    // Tiles must not be created or returned from inside a tile's Update, as that could invalidate
    // this loop's iterators.
    for (const std::unique_ptr<QXRenderBlock>& renderTile : m_ActiveBlocks) {
        renderTile->Update();
    }
}

void QXRenderBlockManager::ReturnAll() {
    for (std::unique_ptr<QXRenderBlock>& renderTile : m_ActiveBlocks) {
        renderTile->SetVisible(false);
        renderTile->SetActive(false);
        renderTile->Clear();
        // Leaves a null entry behind in the list, so the list has to be cleared before anyone
        // walks it again.
        PutToPool(std::move(renderTile));
    }
    m_ActiveBlocks.clear();
    // Without this the table would still map old ids to tiles now waiting in the pool.
    m_BlockMap.clear();
}
