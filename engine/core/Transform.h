#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

class Object;

// Position, rotation and scale of an object relative to its parent, and the
// ordered list of its children. Every object has exactly one.
class Transform {
public:
    explicit Transform(Object& owner) : m_Object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *m_Object; }

    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& p) { m_LocalPosition = p; }
    void SetLocalRotation(const glm::quat& r) { m_LocalRotation = r; }
    void SetLocalScale(const glm::vec3& s) { m_LocalScale = s; }
    // Euler angles in degrees.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // The product of the scales up the chain; exact only without skewing rotations.
    glm::vec3 LossyScale() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* Parent() const { return m_Parent; }
    Transform& Root();
    // With `keepWorld` the object stays where it is on screen; otherwise its
    // local values are kept and it moves with its new parent.
    void SetParent(Transform* parent, bool keepWorld = false);
    bool IsChildOf(const Transform& ancestor) const;

    std::size_t ChildCount() const { return m_Children.size(); }
    Transform* Child(std::size_t index) const {
        return index < m_Children.size() ? m_Children[index] : nullptr;
    }
    const std::vector<Transform*>& Children() const { return m_Children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A path of child names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;

private:
    friend class World;

    void Detach();

    Object* m_Object;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
};

} // namespace eng
