/*
 * Answers through the held checker when there is one and through the checker's static test
 * otherwise. Both paths end in QXOnlineChecker::Reachable, so having a checker or not does not
 * change the answer.
 */
#include "platform/device/QXOnlineCheck.h"

#include "engine/core/Object.h"
#include "platform/device/QXOnlineChecker.h"

bool QXOnlineCheck::IsOnline() {
    if (const QXOnlineChecker* checker = ms_Checker.Get(); checker != nullptr) {
        return checker->IsOnline();
    }
    return QXOnlineChecker::Reachable();
}

void QXOnlineCheck::CheckOnline(const std::function<void(bool)>& callback) {
    if (callback) {
        callback(IsOnline());
    }
}

void QXOnlineCheck::CreateChecker() {
    eng::Object* object = eng::Object::Create("OnlineChecker");
    ms_Checker = eng::Ref<QXOnlineChecker>(object->AddComponent<QXOnlineChecker>());
    object->SetKeepAcrossScenes(true);
}
