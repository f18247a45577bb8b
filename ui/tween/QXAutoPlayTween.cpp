/*
 * Starts all tweeners found on one target object in a common direction and, for a reverse play,
 * runs a task that waits for the longest of them before it calls back. The tweeners are gathered
 * on first use by a play or a duration change, then kept as references that are checked before
 * use.
 */
#include "ui/tween/QXAutoPlayTween.h"

#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/Tweener.h"

#include <algorithm>
#include <utility>

void QXAutoPlayTween::Describe(eng::Fields& fields) {
    fields("m_TweenTargetObject", m_TweenTargetObject);
}

void QXAutoPlayTween::Collect() {
    if (m_Collected) {
        return;
    }
    // Set even when nothing is found, so the search runs once and tweeners added to the target
    // later are not picked up.
    m_Collected = true;
    if (m_TweenTargetObject) {
        std::vector<tk::Tweener*> found;
        m_TweenTargetObject->GetComponents(found);
        m_Tweeners.assign(found.begin(), found.end());
    }
}

bool QXAutoPlayTween::Play(bool forward) {
    Collect();
    if (m_Tweeners.empty()) {
        return false;
    }
    for (const eng::Ref<tk::Tweener>& ref : m_Tweeners) {
        if (tk::Tweener* tweener = ref.Get(); tweener != nullptr) {
            // Play comes before the reset so the direction is already chosen when the tweener is
            // rewound, and again after it.
            tweener->SetEnabled(true);
            tweener->Play(forward);
            tweener->ResetToBeginning();
            tweener->Play(forward);
            m_LongestDuration = std::max(m_LongestDuration, tweener->Duration());
        }
    }
    return true;
}

bool QXAutoPlayTween::PlayForward() {
    return Play(true);
}

bool QXAutoPlayTween::PlayReverse(std::function<void()> callback) {
    if (!Play(false)) {
        return false;
    }
    // Tweeners of 0.2 and 0.5 seconds give a wait of 0.5, then the rest of that frame.
    StartTask(ReverseEnd(m_LongestDuration, std::move(callback)));
    return true;
}

eng::Task QXAutoPlayTween::ReverseEnd(float seconds, std::function<void()> callback) {
    co_await eng::Seconds(seconds);
    co_await eng::EndOfFrame();
    if (callback) {
        callback();
    }
}

void QXAutoPlayTween::SetDuration(float seconds) {
    Collect();
    for (const eng::Ref<tk::Tweener>& ref : m_Tweeners) {
        if (ref) {
            ref->SetDuration(seconds);
        }
    }
}

bool QXAutoPlayTween::IsPlaying() const {
    // Before the first play or duration change the list is empty and the answer is false.
    return std::any_of(m_Tweeners.begin(), m_Tweeners.end(),
                       [](const eng::Ref<tk::Tweener>& ref) { return ref && ref->Enabled(); });
}
