/*
 * Multiplies local matrices down from the root, remembering each ancestor's result for the
 * transforms that share it.
 */
#include "toolkit/input/WorldMatrixCache.h"

#include "engine/core/Transform.h"

namespace tk {

glm::mat4 WorldMatrixCache::Parent(const eng::Transform& t) {
    const eng::Transform* parent = t.Parent();
    if (parent == nullptr) {
        return glm::mat4(1.0f);
    }
    for (const auto& [transform, world] : m_Matrices) {
        if (transform == parent) {
            return world;
        }
    }
    // The recursion stores the higher ancestors first and may move the list, so results are passed
    // by value.
    const glm::mat4 world = Parent(*parent) * parent->LocalMatrix();
    m_Matrices.emplace_back(parent, world);
    return world;
}

glm::mat4 WorldMatrixCache::Of(const eng::Transform& t) {
    return Parent(t) * t.LocalMatrix();
}

} // namespace tk
