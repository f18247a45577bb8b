/*
 * Builds, wires up and deletes a tile's states, and finds them by type. CreateStates has to come
 * before Initialize, which visits only the states in the table.
 */
#include "puzzle/render/block/state/QXRenderBlockStateManager.h"

#include "puzzle/render/block/state/QXRenderBlockStateArgs_Idle.h"
#include "puzzle/render/block/state/QXRenderBlockState_Idle.h"

QXRenderBlockStateManager::QXRenderBlockStateManager() {
    m_States.reserve(ms_Capacity);
    m_Args.reserve(ms_Capacity);
}

// A second call replaces both objects, so pointers to the old state or record would dangle. A new
// state type needs an entry in both tables here.
void QXRenderBlockStateManager::CreateStates() {
    m_States[QXRenderBlockStateType::Idle] = std::make_unique<QXRenderBlockState_Idle>();
    m_Args[QXRenderBlockStateType::Idle] = std::make_unique<QXRenderBlockStateArgs_Idle>();
}

bool QXRenderBlockStateManager::Initialize(QXRenderBlock* owner, QXCellPosCalculator* calculator,
                                           QXIngameSoundSystem* soundSystem,
                                           QXUIEffectFactory* effectFactory) {
    for (auto& [type, state] : m_States) {
        state->Initialize(owner, calculator, soundSystem, effectFactory);
    }
    return true;
}

void QXRenderBlockStateManager::Release() {
    // Each state gets its release hook while its owner pointer is still set; only then are the
    // states destroyed.
    for (auto& [type, state] : m_States) {
        state->Release();
    }
    m_States.clear();
    m_Args.clear();
}

// Uses find rather than the index operator, which would insert an empty entry for an unknown type
// such as None.
QXRenderBlockState* QXRenderBlockStateManager::GetState(QXRenderBlockStateType type) const {
    const auto found = m_States.find(type);
    return found != m_States.end() ? found->second.get() : nullptr;
}

QXRenderBlockStateArgs* QXRenderBlockStateManager::GetArgs(QXRenderBlockStateType type) const {
    const auto found = m_Args.find(type);
    return found != m_Args.end() ? found->second.get() : nullptr;
}
