/*
 * Applies one tween operation to a whole set of tweeners. Each public method wraps its call in a
 * lambda and leaves the null check, the search and the loop to one shared template, so all four
 * pick their targets by the same rule.
 */
#include "app/util/render/QXTweener.h"

#include "engine/core/Object.h"
#include "toolkit/tween/Tweener.h"

#include <vector>

namespace Module::Utils {
namespace {

template <typename Apply> void ForEachTweener(eng::Object* object, bool recursive, Apply apply) {
    if (object == nullptr) {
        return;
    }
    // The search finishes before the first call, so the operation runs over a fixed list of
    // pointers; it must not destroy a tweener that is still to come in that list.
    std::vector<tk::Tweener*> tweeners;
    if (recursive) {
        object->GetComponentsInChildren<tk::Tweener>(tweeners, true);
    } else {
        object->GetComponents<tk::Tweener>(tweeners);
    }
    for (tk::Tweener* tweener : tweeners) {
        apply(*tweener);
    }
}

} // namespace

void QXTweener::Play(eng::Object* object, bool recursive, bool forward) {
    ForEachTweener(object, recursive, [forward](tk::Tweener& t) { t.Play(forward); });
}

void QXTweener::ResetToBeginning(eng::Object* object, bool recursive) {
    ForEachTweener(object, recursive, [](tk::Tweener& t) { t.ResetToBeginning(); });
}

void QXTweener::SetDelay(eng::Object* object, bool recursive, float seconds) {
    ForEachTweener(object, recursive, [seconds](tk::Tweener& t) { t.SetDelay(seconds); });
}

void QXTweener::SetDuration(eng::Object* object, bool recursive, float seconds) {
    ForEachTweener(object, recursive, [seconds](tk::Tweener& t) { t.SetDuration(seconds); });
}

} // namespace Module::Utils
