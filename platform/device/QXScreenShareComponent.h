#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Paths.h"

#include <filesystem>

namespace eng {
class Camera;
}

// Captures what a camera sees as "shared img.png" in the cache folder. A
// desktop has no share sheet to hand it to; the picture stays there for the
// player to take.
class QXScreenShareComponent : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    // False without a camera and when the picture cannot be made or written.
    bool ShareScreen();

    // Where ShareScreen writes.
    static std::filesystem::path SharedPicturePath() { return eng::Paths::CacheDir() / "shared img.png"; }

    // The orthographic size of the capture, and the one put back after it.
    float SaveOrthoSize = 1.0f;
    float OriginOrthoSize = 2.0f;
    eng::Ref<eng::Camera> m_ScreenCamera;
};
