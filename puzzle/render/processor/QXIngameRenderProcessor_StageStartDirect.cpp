/*
 * Starts the HUD's show clip and a task that waits for the clip's length, then sets the done flag
 * from that task, since OnUpdate is empty. m_WaitTask is non-zero only while a wait is pending,
 * and OnEnd uses it to stop a wait that has not finished.
 */
#include "puzzle/render/processor/QXIngameRenderProcessor_StageStartDirect.h"

#include "engine/task/Waits.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"

bool QXIngameRenderProcessor_StageStartDirect::OnBegin(QXIngameRenderProcessorData& /*data*/) {
    // Without a HUD the wait is zero seconds, but it still goes through the task and its
    // end-of-frame step.
    float duration = 0.0f;
    if (QXUIIngameMain* hud = Context().IngameMain) {
        hud->PlayIngameShowAnimTransform();
        duration = hud->GetIngameShowAnimationDuration();
    }
    m_WaitTask = 0;
    if (QXIngameRenderCoroutineObject* host = Context().TaskHost.Get()) {
        m_WaitTask = host->StartTask(WaitForShowClip(duration));
    }
    if (m_WaitTask == 0) {
        // Without a live host nothing would ever end the wait.
        SetDone();
    }
    return true;
}

void QXIngameRenderProcessor_StageStartDirect::OnEnd() {
    if (QXIngameRenderCoroutineObject* host = Context().TaskHost.Get(); host != nullptr && m_WaitTask != 0) {
        host->StopTask(m_WaitTask);
    }
    m_WaitTask = 0;
}

eng::Task QXIngameRenderProcessor_StageStartDirect::WaitForShowClip(float seconds) {
    co_await eng::Seconds(seconds);
    co_await eng::EndOfFrame();
    // Cleared first, so that OnEnd does not try to stop a task that has already run out.
    m_WaitTask = 0;
    SetDone();
}
