/*
 * Stores only local values and works out world ones on demand by climbing the parent chain, so
 * nothing has to be invalidated when an ancestor moves, and a world read costs more the deeper the
 * object sits. A child's parent pointer and its parent's child list change together, and the world
 * hears of a new parent only after both are set.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(m_LocalRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_LocalRotation = glm::quat(glm::radians(degrees));
}

glm::mat4 Transform::LocalMatrix() const {
    // Scale applies first, then rotation, then translation. Scale 2, a 90 degree turn about z and
    // position (5, 0, 0) take the point (1, 0, 0) to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_LocalPosition);
    m *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(m, m_LocalScale);
}

glm::mat4 Transform::LocalToWorld() const {
    return m_Parent != nullptr ? m_Parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    // Needs a non-zero scale on every axis up the chain; otherwise the matrix has no inverse.
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    m_LocalPosition = m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
    return m_Parent != nullptr ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // Cancels the parent's rotation: under a parent turned 30 degrees, a world rotation of 90
    // about the same axis is stored as 60.
    m_LocalRotation = m_Parent != nullptr ? glm::inverse(m_Parent->Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const {
    return m_Parent != nullptr ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent != nullptr) {
        t = t->m_Parent;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::Detach() {
    if (m_Parent == nullptr) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A cycle would make the hierarchy walk forever, and a destroyed parent
    // would take the child down unseen; both are refused.
    if (parent == m_Parent ||
        (parent != nullptr && (parent->IsChildOf(*this) || parent->GetObject().m_Destroyed))) {
        return;
    }
    // The world matrix and the old root must be read before Detach cuts the chain they are
    // computed from.
    const glm::mat4 world = LocalToWorld();
    Transform* oldRoot = &Root();
    Detach();
    if (parent != nullptr) {
        parent->m_Children.push_back(this);
        m_Parent = parent;
    }
    if (keepWorld) {
        const glm::mat4 local = m_Parent != nullptr ? m_Parent->WorldToLocal() * world : world;
        m_LocalPosition = glm::vec3(local[3]);
        // The lengths of the first three columns are the scale; dividing by them leaves unit
        // columns for the rotation. A column (0, 2, 0) gives scale 2 and (0, 1, 0). A zero length
        // divides by 1 instead, to avoid NaN.
        glm::vec3 scale(glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                        glm::length(glm::vec3(local[2])));
        m_LocalScale = scale;
        const glm::mat3 rot(glm::vec3(local[0]) / (scale.x != 0.0f ? scale.x : 1.0f),
                            glm::vec3(local[1]) / (scale.y != 0.0f ? scale.y : 1.0f),
                            glm::vec3(local[2]) / (scale.z != 0.0f ? scale.z : 1.0f));
        m_LocalRotation = glm::quat_cast(rot);
    }
    World::Get().OnParentChanged(*m_Object, oldRoot->GetObject());
}

std::size_t Transform::SiblingIndex() const {
    if (m_Parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (m_Parent == nullptr) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex()));
    // The index counts positions after the removal: moving A to 1 in [A, B, C] gives [B, A, C],
    // and 9 is clamped to 2, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    if (m_Parent != nullptr) {
        SetSiblingIndex(m_Parent->m_Children.size());
    }
}

// Consumes one path segment per turn. Empty segments and "." are skipped, so "a//b" equals "a/b"
// and an empty path returns this transform. ".." above the root returns null, and among children
// of the same name the first one wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            at = at->m_Parent;
        } else {
            const auto it = std::find_if(at->m_Children.begin(), at->m_Children.end(),
                                         [&](const Transform* c) { return c->GetObject().Name() == name; });
            at = it != at->m_Children.end() ? *it : nullptr;
        }
        if (at == nullptr) {
            return nullptr;
        }
    }
    return const_cast<Transform*>(at);
}

} // namespace eng
