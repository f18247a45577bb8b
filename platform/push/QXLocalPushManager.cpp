/*
 * Passes notification calls on to one backend, which Initialize creates for the editor or the
 * desktop. The backend is shared static state that lives until Release or the next Initialize.
 * Scheduling before Initialize is dropped without a report.
 */
#include "platform/push/QXLocalPushManager.h"

#include "platform/push/QXLocalPusher_Desktop.h"
#include "platform/push/QXLocalPusher_Editor.h"
#include "platform/system/QXSystemInfo.h"

namespace {

std::unique_ptr<QXLocalPusher> MakePusher() {
    if (QXSystemInfo::GetBuildPlatform() == QXBuildPlatform::Editor) {
        return std::make_unique<QXLocalPusher_Editor>();
    }
    return std::make_unique<QXLocalPusher_Desktop>();
}

} // namespace

bool QXLocalPushManager::Initialize() {
    // A repeated Initialize replaces the backend, and the old one must be released before the
    // assignment destroys it.
    if (ms_Pusher) {
        ms_Pusher->Release();
    }
    ms_Pusher = MakePusher();
    // The backend is kept even when this returns false, so later calls still reach it.
    return ms_Pusher->Initialize();
}

void QXLocalPushManager::Release() {
    if (ms_Pusher) {
        ms_Pusher->Release();
        ms_Pusher.reset();
    }
}

void QXLocalPushManager::Schedule(LocalPushType type, const std::string& title, const std::string& text,
                                  std::int32_t extra, std::int64_t delayMilliseconds) {
    if (ms_Pusher) {
        // The enum's number becomes the id: Day7 arrives as 2.
        ms_Pusher->Schedule(static_cast<std::int32_t>(type), title, text, extra, delayMilliseconds);
    }
}

void QXLocalPushManager::CancelAllScheduled() {
    if (ms_Pusher) {
        ms_Pusher->CancelAllScheduled();
    }
}

void QXLocalPushManager::ClearDisplayed() {
    if (ms_Pusher) {
        ms_Pusher->ClearDisplayed();
    }
}
