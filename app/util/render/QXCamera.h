#pragma once

#include <glm/vec3.hpp>

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace tk {
class UICamera;
}

namespace Module::Utils {

// Camera depth and the mapping between world points, normalised device depth
// and view depth. A missing camera changes nothing and gives zero.
class QXCamera {
public:
    // False when the camera is missing or already at that depth.
    static bool SetDepth(eng::Camera* camera, float depth);
    // The engine camera on the same object takes the depth; when it changed the
    // UI camera is switched off and on again, so the toolkit sorts its cameras anew.
    static bool SetDepth(tk::UICamera* camera, float depth);
    // Viewport x and y (0..1) and the point's depth mapped to -1..1 between the
    // near and far planes.
    static glm::vec3 WorldToNdc(const eng::Camera* camera, const glm::vec3& world);
    // The view depth of a depth in -1..1, the inverse of WorldToNdc's.
    static float NdcToViewDepth(const eng::Camera* camera, float depth);
    // The width and height the camera sees at the object's front face (its
    // distance less half its local z scale), with that z scale as z.
    static glm::vec3 GetViewSizeAt(const eng::Camera* camera, const eng::Object* object);
};

} // namespace Module::Utils
