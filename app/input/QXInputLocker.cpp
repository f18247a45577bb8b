/*
 * Keeps two tables of named locks, network and direct, each with a running total that decides
 * whether its blocker shows. The first lock of either kind puts this object on the back-key list,
 * and the release of the last one takes it off. A network lock can also arm the cancel button,
 * which a countdown task reveals later. Releasing the lock that owns the button hides it on the
 * next Update, while UnLockAll hides it at once. The static versions forward to the shared
 * instance.
 */
#include "app/input/QXInputLocker.h"

#include "app/input/QXInputHelper.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ui/text/QXUITextTranslation.h"

#include <utility>

namespace {

// An unset reference is skipped, so the template may leave out any of these groups.
void SetObjectActive(const eng::Ref<eng::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

QXInputLocker::QXInputLocker() {
    m_NetLockCounts.reserve(16);
    m_DirectLockCounts.reserve(16);
}

eng::Object* QXInputLocker::Create() {
    const std::shared_ptr<eng::ObjectTemplate> source = QXResources::Load<eng::ObjectTemplate>(TemplatePath);
    eng::Object* clone = source ? eng::Instantiate(*source) : nullptr;
    if (clone != nullptr) {
        clone->SetActive(true);
    }
    return clone;
}

void QXInputLocker::Describe(eng::Fields& fields) {
    fields("m_CameraMaxDepth", m_CameraMaxDepth);
    fields("m_CameraMinDepth", m_CameraMinDepth);
    fields("m_Camera", m_Camera);
    fields("m_CancelButtonDelayTime", m_CancelButtonDelayTime);
    fields("m_UIRoot", m_UIRoot);
    fields("m_NetLockerUIRoot", m_NetLockerUIRoot);
    fields("m_DirectLockerUIRoot", m_DirectLockerUIRoot);
    fields("m_BGGroup", m_BGGroup);
    fields("m_CancelInputGroup", m_CancelInputGroup);
    fields("m_AdsBGGroup", m_AdsBGGroup);
    fields("m_TextTranslationList", m_TextTranslationList);
    // The lambda captures this, so it must not be called after the locker is gone.
    fields.Method("OnClickCancelNet", [this] { OnClickCancelNet(); });
}

void QXInputLocker::Awake() {
    SetNetLockerActive(false);
    SetDirectLockerActive(false);
    SetActiveAdsBG(false);
    SetBGGroupActive(true);
    SetObjectActive(m_CancelInputGroup, false);
    // The camera stays at the minimum depth until the cancel button appears, which raises it to
    // the maximum.
    SetCameraDepth(m_CameraMinDepth);
}

void QXInputLocker::Update() {
    ApplyPendingCancelHide();
}

void QXInputLocker::OnDestroy() {
    // A lock may still be held at this point, so the list is left without looking at the totals.
    LeaveBackKeyList();
}

bool QXInputLocker::NetLock(std::string_view name, std::function<void()> cancelCallback, float delaySeconds) {
    // Read before Take changes the totals, so only the step from unlocked to locked joins the
    // back-key list. A further lock does not move the locker ahead of receivers added since.
    const bool lockedBefore = IsLocking();
    if (!Take(m_NetLockCounts, m_NetLockCount, name)) {
        return false;
    }
    RefreshNetLocker();
    if (!lockedBefore) {
        JoinBackKeyList();
    }
    // A lock without a callback leaves another lock's cancel button alone.
    if (cancelCallback || m_CancelLockName.empty()) {
        // A lock with a callback takes the button over even from another lock and starts the
        // countdown anew; one without a callback gets the button only when no lock owns it.
        ArmCancel(name, std::move(cancelCallback), delaySeconds);
    }
    return true;
}

bool QXInputLocker::NetUnLock(std::string_view name) {
    if (!Release(m_NetLockCounts, m_NetLockCount, name)) {
        return false;
    }
    if (name == m_CancelLockName) {
        m_CancelCallback = nullptr;
        m_CancelLockName.clear();
        // The button is hidden by the next Update. If another NetLock arms it before then,
        // ArmCancel drops this request.
        m_HideCancelPending = true;
    }
    RefreshNetLocker();
    if (!IsLocking()) {
        LeaveBackKeyList();
    }
    return true;
}

// Follows NetLock without the cancel button. Both kinds share one back-key entry, so a direct lock
// taken while a network lock is held does not join again.
bool QXInputLocker::DirectLock(std::string_view name) {
    const bool lockedBefore = IsLocking();
    if (!Take(m_DirectLockCounts, m_DirectLockCount, name)) {
        return false;
    }
    RefreshDirectLocker();
    if (!lockedBefore) {
        JoinBackKeyList();
    }
    return true;
}

bool QXInputLocker::DirectUnLock(std::string_view name) {
    if (!Release(m_DirectLockCounts, m_DirectLockCount, name)) {
        return false;
    }
    RefreshDirectLocker();
    // A network lock that is still held keeps the locker on the back-key list.
    if (!IsLocking()) {
        LeaveBackKeyList();
    }
    return true;
}

bool QXInputLocker::UnLockAll() {
    const bool lockedBefore = IsLocking();
    m_NetLockCount = 0;
    m_DirectLockCount = 0;
    m_NetLockCounts.clear();
    m_DirectLockCounts.clear();
    m_CancelCallback = nullptr;
    m_CancelLockName.clear();
    // The button is hidden right below, so nothing is left for Update to do.
    m_HideCancelPending = false;
    HideCancelButton();
    SetNetLockerActive(false);
    SetDirectLockerActive(false);
    SetActiveAdsBG(false);
    if (lockedBefore) {
        LeaveBackKeyList();
    }
    return true;
}

bool QXInputLocker::NetLockShared(std::string_view name, std::function<void()> cancelCallback,
                                  float delaySeconds) {
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->NetLock(name, std::move(cancelCallback), delaySeconds);
}

bool QXInputLocker::NetUnLockShared(std::string_view name) {
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->NetUnLock(name);
}

bool QXInputLocker::DirectLockShared(std::string_view name) {
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->DirectLock(name);
}

bool QXInputLocker::DirectUnLockShared(std::string_view name) {
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->DirectUnLock(name);
}

bool QXInputLocker::UnLockAllShared() {
    QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->UnLockAll();
}

bool QXInputLocker::IsDirectLockingShared() {
    const QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
    return locker != nullptr && locker->IsDirectLocking();
}

void QXInputLocker::SetActiveAdsBG(bool active) {
    SetObjectActive(m_AdsBGGroup, active);
}

void QXInputLocker::OnClickCancelNet() {
    // Name and callback are moved out first because NetUnLock and UnLockAll clear the members; the
    // local callback can still be called at the end.
    const std::string name = std::exchange(m_CancelLockName, std::string());
    const std::function<void()> callback = std::exchange(m_CancelCallback, nullptr);
    if (!name.empty()) {
        NetUnLock(name);
    }
    UnLockAll();
    // Runs last, so the callback finds no lock held and may take new ones, which UnLockAll would
    // otherwise drop again.
    if (callback) {
        callback();
    }
}

bool QXInputLocker::OnInputEvent(EventCode /*code*/) {
    return true;
}

void QXInputLocker::SetBGGroupActive(bool active) {
    SetObjectActive(m_BGGroup, active);
}

void QXInputLocker::SetDirectLockerActive(bool active) {
    SetObjectActive(m_DirectLockerUIRoot, active);
}

void QXInputLocker::SetNetLockerActive(bool active) {
    SetObjectActive(m_NetLockerUIRoot, active);
    // The language may have changed since the blocker was last shown.
    if (active) {
        for (const eng::Ref<QXUITextTranslation>& text : m_TextTranslationList) {
            if (text) {
                text->UpdateText();
            }
        }
    }
}

void QXInputLocker::ApplyPendingCancelHide() {
    if (m_HideCancelPending) {
        m_HideCancelPending = false;
        HideCancelButton();
    }
}

// A new name starts at 0 through operator[], and a held name stays at 1. Taking "a", "b", "a"
// answers true, true, false and leaves the total at 2.
bool QXInputLocker::Take(LockCounts& counts, int& total, std::string_view name) {
    int& count = counts[std::string(name)];
    if (count > 0) {
        return false;
    }
    ++count;
    ++total;
    return true;
}

// Unknown and already released names change nothing, so the total cannot fall below 0. A released
// name keeps its entry at 0, ready for the next Take.
bool QXInputLocker::Release(LockCounts& counts, int& total, std::string_view name) {
    const auto found = counts.find(std::string(name));
    if (found == counts.end() || found->second <= 0) {
        return false;
    }
    --found->second;
    --total;
    return true;
}

void QXInputLocker::ArmCancel(std::string_view name, std::function<void()> callback, float delaySeconds) {
    // A hide still pending from an earlier unlock would stop the new countdown on the next Update.
    m_HideCancelPending = false;
    m_CancelCallback = std::move(callback);
    m_CancelLockName = std::string(name);
    // Stops a countdown that is still running before its id is overwritten; left alone, it would
    // show the button too early for the new lock.
    HideCancelButton();
    // A delay of 2.5 waits 2.5 seconds; 0 falls back to m_CancelButtonDelayTime, which starts at
    // 5.
    m_CancelButtonTask =
        StartTask(CancelCountdown(delaySeconds != 0.0f ? delaySeconds : m_CancelButtonDelayTime));
}

void QXInputLocker::HideCancelButton() {
    SetObjectActive(m_CancelInputGroup, false);
    SetCameraDepth(m_CameraMinDepth);
    // Zero means no countdown is waiting. The id is reset as it is handed over, so a second call
    // does not stop the same task twice.
    if (m_CancelButtonTask != 0) {
        StopTask(std::exchange(m_CancelButtonTask, 0));
    }
}

void QXInputLocker::SetCameraDepth(int depth) {
    if (m_Camera) {
        m_Camera->SetDepth(static_cast<float>(depth));
    }
}

void QXInputLocker::JoinBackKeyList() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        // As the newest receiver the locker is asked first and uses the key up before older ones
        // see it.
        helper->AddLast(this);
    }
}

void QXInputLocker::LeaveBackKeyList() {
    if (QXInputHelper* helper = Module::SGT<QXInputHelper>::Instance(); helper != nullptr) {
        helper->Remove(this);
    }
}

eng::Task QXInputLocker::CancelCountdown(float seconds) {
    co_await eng::Seconds(seconds);
    // The wait is over, so the id is dropped; otherwise a later HideCancelButton would try to stop
    // a finished task.
    m_CancelButtonTask = 0;
    SetObjectActive(m_CancelInputGroup, true);
    SetCameraDepth(m_CameraMaxDepth);
}
