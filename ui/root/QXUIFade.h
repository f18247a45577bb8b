#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tk {
class TweenAlpha;
}

// Full-screen covers brought in before a scene change and taken away after it.
// While a cover moves, a direct input lock keeps touches and the back key out.
class QXUIFade : public eng::Component {
public:
    static constexpr const char* FadeInLockName = "FadeInEndCoroutine";
    static constexpr const char* FadeOutLockName = "FadeOutEndCoroutine";

    void Describe(eng::Fields& fields) override;
    void Awake() override;

    // The callback runs once the cover is in, while the lock is still held, or
    // at once when the type has no cover.
    void FadeIn(int fadeType, std::function<void()> callback);
    void FadeOut(int fadeType);

    tk::TweenAlpha* FadeInTweener(int fadeType) const { return Lookup(m_FadeInGroup, fadeType); }
    tk::TweenAlpha* FadeOutTweener(int fadeType) const { return Lookup(m_FadeOutGroup, fadeType); }

private:
    static tk::TweenAlpha* Lookup(const std::vector<eng::Ref<tk::TweenAlpha>>& group, int fadeType);
    static void Restart(tk::TweenAlpha& tweener);
    eng::Task FadeEnd(eng::Ref<tk::TweenAlpha> tweener, std::string_view lockName,
                      std::function<void()> callback);

    std::vector<eng::Ref<tk::TweenAlpha>> m_FadeInGroup;
    std::vector<eng::Ref<tk::TweenAlpha>> m_FadeOutGroup;
};
