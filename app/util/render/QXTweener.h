#pragma once

namespace eng {
class Object;
}

namespace Module::Utils {

// Every tweener on an object and, when recursive, on all its descendants
// (depth first, inactive ones too) at once; a missing object is ignored.
class QXTweener {
public:
    static void Play(eng::Object* object, bool recursive, bool forward);
    static void ResetToBeginning(eng::Object* object, bool recursive);
    static void SetDelay(eng::Object* object, bool recursive, float seconds);
    static void SetDuration(eng::Object* object, bool recursive, float seconds);
};

} // namespace Module::Utils
