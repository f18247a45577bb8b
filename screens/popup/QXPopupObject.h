#pragma once

#include "app/input/QXInputEventReciver.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "screens/popup/QXPopupData.h"
#include "ui/tween/QXAutoPlayTween.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class StatePlayer;
}

// The base of every popup kind, on the root of its template. It shows a
// request (the open state of its animator and its tweeners forward), takes the
// back key while shown, and turns a close into the request's confirm or cancel
// answer, at most once.
class QXPopupObject : public QXAutoPlayTween, public QXInputEventReciver {
public:
    using CloseListener = std::function<void(QXPopupObject&)>;

    void Describe(eng::Fields& fields) override;

    // False when the kind cannot work; the listener hears every close call.
    bool Initialize(CloseListener listener);
    // Back to uninitialised: the kind lets go, the request goes unanswered and
    // the listener and the back-key registration are dropped.
    void Release();

    // Holds the request until the popup hides; a request held before is
    // replaced without an answer.
    void SetData(std::shared_ptr<QXPopupData> request);
    bool IsValidRequest(const QXPopupData* request) const {
        return request != nullptr && IsValidData(request);
    }
    // Shows the held request; false, with the popup hidden and the request
    // dropped, when the kind refuses it.
    bool Show();
    void PlayShowAnimation();
    // Cancels after the close state has played, or at once.
    void Close(bool immediate);
    // Nothing once a close is under way: that close answers.
    void Confirm();
    // Hides without an answer; the request keeps its callbacks.
    void CloseNoResponse();
    // Cancels once the tweeners have played backward.
    void CloseDirect();
    // A close that is still waiting for its animation or tweeners ends now,
    // with its cancel answer.
    void FinishPendingClose();
    bool UpdateDirect(QXPopupData& request) { return OnUpdateData(request); }

    bool OnInputEvent(EventCode code) override;

    bool IsShow() const;
    bool IsClosing() const { return m_IsClosing; }
    QXPopupType PopupType() const { return m_Request ? m_Request->PopupType : QXPopupType::None; }
    bool DoInit() const { return m_DoInit; }

protected:
    virtual bool OnInitialize() { return false; }
    virtual void OnRelease() {}
    virtual bool OnShow(const std::shared_ptr<QXPopupData>& /*request*/) { return false; }
    virtual bool OnUpdateData(QXPopupData& /*request*/) { return false; }
    virtual void OnHide() {}
    virtual bool IsValidData(const QXPopupData* /*request*/) const { return true; }
    virtual bool OnEscape();

    void FinishClose(bool isConfirm);
    void Hide();
    bool IsAnimationIdle() const;
    // The held request as the kind's own record; null without one.
    template <typename TData> TData* GetData() const { return dynamic_cast<TData*>(m_Request.get()); }

private:
    eng::Task CloseAfter(float seconds);
    void LeaveBackKeyList();

    bool m_UseEscapeEventAnimation = false;
    eng::Ref<eng::StatePlayer> m_Animator;
    std::string m_AnimatorOpenName = "Open";
    std::string m_AnimatorCloseName = "Close";
    bool m_DoInit = false;
    CloseListener m_CloseListener;
    std::shared_ptr<QXPopupData> m_Request;
    // Between a close that waits and the hide that ends it.
    bool m_IsClosing = false;
};
