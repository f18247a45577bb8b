#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace tk {
class Root;
class Sprite;
} // namespace tk

// The local client's banner: a strip across the bottom of the screen, its
// height in density-independent units, with the unit's picture in its middle.
// It follows the screen's size and density every frame.
class QXLocalAdsStrip : public eng::Component {
public:
    // The pictures are 320 x 50, the common banner shape.
    static constexpr float PictureAspect = 6.4f;

    void Describe(eng::Fields& fields) override;
    void Update() override { Layout(); }

    void Open(const std::string& unitId, int height);
    void Close() { GetObject().SetActive(false); }

private:
    void Layout();

    eng::Ref<tk::Root> m_Root;
    eng::Ref<tk::Sprite> m_Strip;
    eng::Ref<tk::Sprite> m_Picture;
    eng::Ref<eng::Object> m_TestBadge;
    int m_Height = 0;
};
