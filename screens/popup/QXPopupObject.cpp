/*
 * Runs a popup from request to answer. SetData stores the request, Show activates the object, and
 * a close hides it before calling the confirm or cancel callback. A close that waits for the
 * animator or the tweeners sets m_IsClosing; FinishClose ends the wait, and Hide resets the flag
 * and lets the request go. The close listener is told at the start of a close, while the popup may
 * still be visible.
 */
#include "screens/popup/QXPopupObject.h"

#include "app/input/QXInputHelper.h"
#include "app/single/SGT.h"
#include "engine/anim/StatePlayer.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"

#include <utility>

void QXPopupObject::Describe(eng::Fields& fields) {
    QXAutoPlayTween::Describe(fields);
    fields("m_UseEscapeEventAnimation", m_UseEscapeEventAnimation);
    fields("m_Animator", m_Animator);
    fields("m_AnimatorOpenName", m_AnimatorOpenName);
    fields("m_AnimatorCloseName", m_AnimatorCloseName);
}

bool QXPopupObject::Initialize(CloseListener listener) {
    if (m_DoInit) {
        return true;
    }
    // A refusal stores nothing, so a later call can try again.
    if (!OnInitialize()) {
        return false;
    }
    m_CloseListener = std::move(listener);
    m_DoInit = true;
    return true;
}

void QXPopupObject::Release() {
    if (!m_DoInit) {
        return;
    }
    // The kind's hook runs first, while the request is still held.
    OnRelease();
    m_Request.reset();
    // The manager that set these may be gone once it has released its popups.
    m_CloseListener = nullptr;
    LeaveBackKeyList();
    m_DoInit = false;
}

void QXPopupObject::SetData(std::shared_ptr<QXPopupData> request) {
    m_Request = std::move(request);
}

bool QXPopupObject::Show() {
    if (!IsValidRequest(m_Request.get())) {
        return false;
    }
    // A CommonAutoHide popup does not register for the back key.
    if (m_Request->PopupType != QXPopupType::CommonAutoHide) {
        if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
            helper->AddLast(this);
        }
    }
    // Read before the object is activated; afterwards it would always be true and the forward
    // tweens would not start.
    const bool wasShown = IsShow();
    GetObject().SetActive(true);
    if (!OnShow(m_Request)) {
        // Undoes the steps above: the back-key registration, the activation and the held request.
        Hide();
        return false;
    }
    if (!wasShown) {
        PlayForward();
    }
    return true;
}

void QXPopupObject::PlayShowAnimation() {
    if (m_Animator && !m_AnimatorOpenName.empty()) {
        m_Animator->Play(m_AnimatorOpenName, -1, 0.0f);
        m_Animator->Advance(0.0f);
    }
}

void QXPopupObject::Close(bool immediate) {
    // Told on repeated calls too; the manager's removal from its open list does nothing the second
    // time.
    if (m_CloseListener) {
        m_CloseListener(*this);
    }
    // An immediate call goes on past this and ends the waiting close now.
    if (m_IsClosing && !immediate) {
        return; // the close under way answers
    }
    // With no close state to play, or nothing visible, there is nothing to wait for.
    if (immediate || !m_Animator || m_AnimatorCloseName.empty() || !IsShow()) {
        FinishClose(false);
        return;
    }
    m_Animator->Play(m_AnimatorCloseName, -1, 0.0f);
    m_Animator->Advance(0.0f);
    m_IsClosing = true;
    // The wait follows the length of the state just started: a state of 0.5 seconds answers after
    // 0.5 seconds and the end of that frame.
    StartTask(CloseAfter(m_Animator->CurrentState(0).length));
}

eng::Task QXPopupObject::CloseAfter(float seconds) {
    co_await eng::Seconds(seconds);
    co_await eng::EndOfFrame();
    FinishClose(false);
}

void QXPopupObject::Confirm() {
    if (m_CloseListener) {
        m_CloseListener(*this);
    }
    // A close under way has given the answer already.
    if (!m_IsClosing) {
        FinishClose(true);
    }
}

void QXPopupObject::CloseNoResponse() {
    if (m_CloseListener) {
        m_CloseListener(*this);
    }
    // Hide lets the request go without calling either callback.
    Hide();
}

void QXPopupObject::CloseDirect() {
    if (m_CloseListener) {
        m_CloseListener(*this);
    }
    if (m_IsClosing) {
        return;
    }
    // Without a tweener the backward play would never call back.
    if (!IsShow() || !PlayReverse([this] { FinishClose(false); })) {
        // Nothing to play backward, so the cancel answer is given at once.
        FinishClose(false);
        return;
    }
    m_IsClosing = true;
}

void QXPopupObject::FinishPendingClose() {
    // Does nothing unless a close is waiting, so OpenPopup can call it before each request.
    if (m_IsClosing) {
        FinishClose(false);
    }
}

void QXPopupObject::FinishClose(bool isConfirm) {
    // Hide drops m_Request, so this copy keeps the request alive until its callback has returned.
    const std::shared_ptr<QXPopupData> request = m_Request;
    // Hidden before the answer: a callback may open this popup again, and a later hide would undo
    // that.
    Hide();
    if (request) {
        if (isConfirm) {
            request->InvokeConfirm();
        } else {
            request->InvokeCancel();
        }
    }
}

void QXPopupObject::Hide() {
    m_IsClosing = false;
    // Runs before the request is dropped, so the kind can still read it through GetData.
    OnHide();
    LeaveBackKeyList();
    m_Request.reset();
    // Also ends a close that was still waiting: its task stops with the object.
    GetObject().SetActive(false);
}

bool QXPopupObject::OnInputEvent(EventCode code) {
    switch (code) {
    case EventCode::Escape:
        return OnEscape();
    // Pause does nothing here but returns true even when the popup is hidden.
    case EventCode::Pause:
        return true;
    default:
        return false;
    }
}

bool QXPopupObject::OnEscape() {
    if (!IsShow()) {
        return false;
    }
    // While an animation or tween runs, the press closes nothing but still returns true.
    if (IsAnimationIdle()) {
        // With the flag at its default, false, the popup closes at once; true plays the close
        // state.
        Close(!m_UseEscapeEventAnimation);
    }
    return true;
}

bool QXPopupObject::IsAnimationIdle() const {
    // Normalised time counts in lengths of the state: 0.4 is still playing, 1 has played through
    // once.
    if (m_Animator && m_Animator->HasController() && m_Animator->CurrentState(0).normalizedTime < 1.0f) {
        return false;
    }
    return !IsPlaying();
}

bool QXPopupObject::IsShow() const {
    return GetObject().ActiveSelf();
}

void QXPopupObject::LeaveBackKeyList() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        helper->Remove(this);
    }
}
