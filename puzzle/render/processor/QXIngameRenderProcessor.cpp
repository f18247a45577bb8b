/*
 * Carries a render processor through its life and leaves the visible work to the virtual hooks.
 * Begin takes ownership of the record and calls OnBegin, Update adds the frame time and calls
 * OnUpdate until the done flag is set, and Finish calls OnEnd and drops the record. The two
 * helpers at the end do nothing when the context lacks the object they need.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

#include "app/time/QXTime.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "puzzle/render/process/IQXIngameRenderProcess.h"

#include <algorithm>

bool QXIngameRenderProcessor::Initialize(QXIngameRenderProcessorType type,
                                         const QXIngameRenderContext& context) {
    m_Type = type;
    m_Context = context;
    return true;
}

void QXIngameRenderProcessor::Release() {
    m_Context = {};
}

bool QXIngameRenderProcessor::Begin(std::unique_ptr<QXIngameRenderProcessorData> data) {
    if (!data) {
        return false;
    }
    m_Elapsed = 0.0f;
    m_Data = std::move(data);
    if (!OnBegin(*m_Data)) {
        m_IsDone = true;
        return false;
    }
    return true;
}

void QXIngameRenderProcessor::Update() {
    if (m_IsDone) {
        return;
    }
    m_Elapsed += QXTime::GetDeltaTime();
    OnUpdate();
}

void QXIngameRenderProcessor::Finish() {
    // OnEnd runs before the reset, so it can still read a record that TakeData has not moved out.
    OnEnd();
    // Begin does not clear this flag, so Finish must come before the next Begin; otherwise Update
    // would return at once.
    m_IsDone = false;
    m_Data.reset();
}

void QXIngameRenderProcessor::SubtractElapsed(float seconds) {
    // Stops at zero: taking 0.75 from 0.5 gives 0, not -0.25.
    m_Elapsed = std::max(0.0f, m_Elapsed - seconds);
}

QXRenderBlock* QXIngameRenderProcessor::GetRenderBlock(int tileId) const {
    return m_Context.RenderBlockManager != nullptr ? m_Context.RenderBlockManager->GetById(tileId) : nullptr;
}

void QXIngameRenderProcessor::RefreshTileView(const QX3MBlockExtInfo* snapshot) const {
    if (m_Context.RenderProcess != nullptr) {
        m_Context.RenderProcess->RefreshTileView(snapshot);
    }
}
