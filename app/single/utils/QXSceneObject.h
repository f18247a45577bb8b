#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {
class Component;
class Object;
} // namespace eng

namespace Module::Utils {

// Cloning, switching and destroying engine objects; a missing object gives none
// or does nothing.
class QXSceneObject {
public:
    static eng::Object* Instantiate(const eng::Object* original);
    static eng::Object* Instantiate(const eng::Object* original, const glm::vec3& position,
                                    const glm::quat& rotation);
    // Only when the object's own flag differs, through the widgets' activation.
    static void SetActive(eng::Object* object, bool state);
    static void SetActiveChildren(eng::Object* object, bool state);
    static void Destroy(eng::Object* object);
    static void Destroy(eng::Object* object, float delaySeconds);
    static void Destroy(eng::Component* component);
    static void DestroyImmediate(eng::Object* object);
    static void DeactivateAndDestroy(eng::Object* object);
};

} // namespace Module::Utils
