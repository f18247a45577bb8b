#include "ui/root/QXUIFade.h"

#include "app/input/QXInputLocker.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenAlpha.h"

#include <utility>

void QXUIFade::Describe(eng::Fields& fields) {
    fields("m_FadeInGroup", m_FadeInGroup);
    fields("m_FadeOutGroup", m_FadeOutGroup);
}

void QXUIFade::Awake() {
    for (auto* group : {&m_FadeInGroup, &m_FadeOutGroup}) {
        for (const eng::Ref<tk::TweenAlpha>& tweener : *group) {
            if (tweener) {
                tweener->SetEnabled(false);
                tweener->SetValue(0.0f);
            }
        }
    }
}

tk::TweenAlpha* QXUIFade::Lookup(const std::vector<eng::Ref<tk::TweenAlpha>>& group, int fadeType) {
    if (fadeType < 0 || static_cast<std::size_t>(fadeType) >= group.size()) {
        return nullptr;
    }
    return group[static_cast<std::size_t>(fadeType)].Get();
}

// A tweener that is running, or was last played backward, starts over forward.
void QXUIFade::Restart(tk::TweenAlpha& tweener) {
    tweener.PlayForward();
    tweener.ResetToBeginning();
    tweener.PlayForward();
}

void QXUIFade::FadeIn(int fadeType, std::function<void()> callback) {
    tk::TweenAlpha* tweener = FadeInTweener(fadeType);
    if (tweener == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    Restart(*tweener);
    StartTask(FadeEnd(tweener, FadeInLockName, std::move(callback)));
}

void QXUIFade::FadeOut(int fadeType) {
    tk::TweenAlpha* tweener = FadeOutTweener(fadeType);
    if (tweener == nullptr) {
        return;
    }
    Restart(*tweener);
    // The fade-out cover now stands where the fade-in cover was; the latter
    // steps aside so that taking the former away shows the screen.
    if (tk::TweenAlpha* in = FadeInTweener(fadeType); in != nullptr && in != tweener && !in->Enabled()) {
        in->SetValue(0.0f);
    }
    StartTask(FadeEnd(tweener, FadeOutLockName, nullptr));
}

eng::Task QXUIFade::FadeEnd(eng::Ref<tk::TweenAlpha> tweener, std::string_view lockName,
                            std::function<void()> callback) {
    QXInputLocker::DirectLockShared(lockName);
    // A cover destroyed mid-way counts as finished, so the lock never sticks.
    while (tweener && tweener->Enabled()) {
        co_await eng::EndOfFrame();
    }
    if (callback) {
        callback();
    }
    QXInputLocker::DirectUnLockShared(lockName);
}
