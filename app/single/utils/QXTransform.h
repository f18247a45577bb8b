#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace eng {
class Object;
class Transform;
} // namespace eng

namespace Module::Utils {

// Hierarchy and local-transform helpers; a missing transform gives none or
// does nothing.
class QXTransform {
public:
    static void ResetLocal(eng::Transform* transform);
    static void ResetLocalScale(eng::Transform* transform);
    static void ResetLocalPosition(eng::Transform* transform);
    static void ResetLocalRotation(eng::Transform* transform);
    // The child goes under the parent with an identity local transform.
    static void AttachChild(eng::Transform* parent, eng::Transform* child);
    // Also gives the child's whole tree the parent's layer.
    static void AttachChildWithLayer(eng::Transform* parent, eng::Transform* child);
    static void SetLayer(eng::Object* object, int layer);
    // So that the world scale becomes `scale` on every axis.
    static void SetWorldScale(eng::Transform* transform, float scale);
    static void CopyLocal(const eng::Transform* from, eng::Transform* to);
    static eng::Transform* Find(const eng::Transform* transform, std::string_view path);
    // The engine's search from here, else the same search below each child in turn.
    static eng::Transform* FindDeep(const eng::Transform* transform, std::string_view name);
    // Direct children first, then each child's subtree in order.
    static eng::Transform* FindChildOf(const eng::Transform* transform, const eng::Object* object);
    static eng::Transform* FindInParentsByName(eng::Transform* transform, std::string_view name);
    // Last child first.
    static void DestroyChildren(eng::Transform* transform);
    static void DestroyChildrenImmediate(eng::Transform* transform);
};

} // namespace Module::Utils
