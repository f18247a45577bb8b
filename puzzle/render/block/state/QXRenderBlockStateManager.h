/*
 * Declares two tables with the same keys, one for states and one for their argument records. The
 * tile holds this object and gets plain pointers from it.
 */
#pragma once

#include "puzzle/render/block/state/QXRenderBlockState.h"
#include "puzzle/render/block/state/QXRenderBlockStateArgs.h"
#include "puzzle/render/block/state/QXRenderBlockStateType.h"

#include <memory>
#include <unordered_map>

// The states of one render tile and the argument record of each.
class QXRenderBlockStateManager {
public:
    QXRenderBlockStateManager();

    void CreateStates();
    bool Initialize(QXRenderBlock* owner, QXCellPosCalculator* calculator, QXIngameSoundSystem* soundSystem,
                    QXUIEffectFactory* effectFactory);
    void Release();

    // Null for a type without an entry; the pointer is valid until Release.
    QXRenderBlockState* GetState(QXRenderBlockStateType type) const;
    QXRenderBlockStateArgs* GetArgs(QXRenderBlockStateType type) const;

private:
    static constexpr std::size_t ms_Capacity = 16;

    // States sit behind owning pointers, so their addresses survive a rehash of the table.
    std::unordered_map<QXRenderBlockStateType, std::unique_ptr<QXRenderBlockState>> m_States;
    std::unordered_map<QXRenderBlockStateType, std::unique_ptr<QXRenderBlockStateArgs>> m_Args;
};
