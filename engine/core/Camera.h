#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

#include <glm/glm.hpp>
#include <vector>

namespace eng {

// A view into the world. It looks along its object's +z with +y up; viewport
// points run 0..1 over the camera's rectangle, screen points are pixels from
// the lower-left corner, and a point's z is its depth in front of the camera.
class Camera : public Component {
public:
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(Fields& fields) override;

    // Enabled cameras, lowest depth first: the order they draw in.
    static const std::vector<Camera*>& All();
    // The first enabled camera tagged "MainCamera".
    static Camera* Main();

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float NearClipPlane() const { return m_NearClipPlane; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetClipPlanes(float nearPlane, float farPlane);
    float Depth() const { return m_Depth; }
    void SetDepth(float depth);
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    const glm::vec4& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_BackgroundColor = color; }
    bool ClearsColor() const { return m_ClearColor; }
    void SetClearsColor(bool clear) { m_ClearColor = clear; }
    // The part of the screen it draws to, in 0..1 of the screen.
    const Rect& ViewportRect() const { return m_Rect; }
    void SetViewportRect(const Rect& rect) { m_Rect = rect; }

    Rect PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    // Maps camera space to clip space with depth -1..1, as OpenGL takes it.
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point, unit direction.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

private:
    // Half extents of the view at a depth in front of the camera.
    glm::vec2 HalfExtentAt(float depth) const;
    static void Sort();

    bool m_Orthographic = true;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    float m_Depth = 0.0f;
    int m_CullingMask = -1;
    glm::vec4 m_BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_ClearColor = true;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace eng
