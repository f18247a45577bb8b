#pragma once

#include "app/input/QXInputEventReciver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
class Camera;
class Object;
} // namespace eng
class QXUITextTranslation;

// Blocks touches with counted, named locks while operations run: network locks
// (a blocker with texts and, after a delay, a cancel button) and direct locks
// (a plain blocker). While any lock is held it is a back-key receiver that
// swallows the key. Its blockers come from the template "Prefab/UI/InputLocker".
class QXInputLocker : public eng::Component, public QXInputEventReciver {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/InputLocker";

    QXInputLocker();

    // A new, active clone of the template; none when the template is missing.
    // The root framework hands it to the single-instance holder.
    static eng::Object* Create();

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // False when the name already holds a lock of that kind. A delay of 0 shows
    // the cancel button after the default delay.
    bool NetLock(std::string_view name, std::function<void()> cancelCallback = nullptr,
                 float delaySeconds = 0.0f);
    bool NetUnLock(std::string_view name);
    bool DirectLock(std::string_view name);
    bool DirectUnLock(std::string_view name);
    bool UnLockAll();
    // The same on the app's locker; before the locker exists nothing is locked
    // and each answers false.
    static bool NetLockShared(std::string_view name, std::function<void()> cancelCallback = nullptr,
                              float delaySeconds = 0.0f);
    static bool NetUnLockShared(std::string_view name);
    static bool DirectLockShared(std::string_view name);
    static bool DirectUnLockShared(std::string_view name);
    static bool UnLockAllShared();
    static bool IsDirectLockingShared();
    bool IsLocking() const { return IsNetLocking() || IsDirectLocking(); }
    bool IsNetLocking() const { return m_NetLockCount > 0; }
    bool IsDirectLocking() const { return m_DirectLockCount > 0; }
    int NetLockCount() const { return m_NetLockCount; }
    int DirectLockCount() const { return m_DirectLockCount; }

    void SetActiveAdsBG(bool active);
    // The cancel button's handler: releases every lock, then calls back once.
    void OnClickCancelNet();
    bool OnInputEvent(EventCode code) override;

    void SetBGGroupActive(bool active);
    void SetDirectLockerActive(bool active);
    void RefreshDirectLocker() { SetDirectLockerActive(m_DirectLockCount > 0); }
    void SetNetLockerActive(bool active);
    void RefreshNetLocker() { SetNetLockerActive(m_NetLockCount > 0); }
    void ApplyPendingCancelHide();

private:
    using LockCounts = std::unordered_map<std::string, int>;

    static bool Take(LockCounts& counts, int& total, std::string_view name);
    static bool Release(LockCounts& counts, int& total, std::string_view name);
    void ArmCancel(std::string_view name, std::function<void()> callback, float delaySeconds);
    void HideCancelButton();
    void SetCameraDepth(int depth);
    void JoinBackKeyList();
    void LeaveBackKeyList();
    eng::Task CancelCountdown(float seconds);

    int m_CameraMaxDepth = 0;
    int m_CameraMinDepth = 0;
    eng::Ref<eng::Camera> m_Camera;
    float m_CancelButtonDelayTime = 5.0f;
    eng::Ref<eng::Object> m_UIRoot;
    eng::Ref<eng::Object> m_NetLockerUIRoot;
    eng::Ref<eng::Object> m_DirectLockerUIRoot;
    eng::Ref<eng::Object> m_BGGroup;
    eng::Ref<eng::Object> m_CancelInputGroup;
    eng::Ref<eng::Object> m_AdsBGGroup;
    std::vector<eng::Ref<QXUITextTranslation>> m_TextTranslationList;
    bool m_HideCancelPending = false;
    eng::TaskId m_CancelButtonTask = 0;
    std::function<void()> m_CancelCallback;
    std::string m_CancelLockName;
    int m_NetLockCount = 0;
    LockCounts m_NetLockCounts;
    int m_DirectLockCount = 0;
    LockCounts m_DirectLockCounts;
};
