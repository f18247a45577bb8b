#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

// Puts the tweeners of one kind under a scrolled list back to rest, so that
// their next play starts from where the list has left each item.
class QXUIScrollViewTween : public eng::Component {
public:
    template <typename T> void ResetTweens() {
        std::vector<T*> tweeners;
        GetObject().GetComponentsInChildren<T>(tweeners, true);
        for (T* tweener : tweeners) {
            tweener->SetEnabled(false);
            tweener->ResetToBeginning();
            tweener->SetStartToCurrentValue();
        }
    }
};
