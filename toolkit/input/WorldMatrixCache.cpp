#include "toolkit/input/WorldMatrixCache.h"

#include "engine/core/Transform.h"

namespace tk {

const glm::mat4& WorldMatrixCache::Parent(const eng::Transform& t) {
    static const glm::mat4 kIdentity(1.0f);
    const eng::Transform* parent = t.Parent();
    if (parent == nullptr) {
        return kIdentity;
    }
    if (const auto it = m_Matrices.find(parent); it != m_Matrices.end()) {
        return it->second;
    }
    const glm::mat4 world = Parent(*parent) * parent->LocalMatrix();
    return m_Matrices.emplace(parent, world).first->second;
}

glm::mat4 WorldMatrixCache::Of(const eng::Transform& t) {
    return Parent(t) * t.LocalMatrix();
}

} // namespace tk
