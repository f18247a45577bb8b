#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tk {

class Sprite;

// Flips the sprite on its object through every atlas picture whose name
// starts with the prefix, in name order, at a number of frames per second.
class SpriteAnimation : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void Update() override;

    void RebuildSpriteList();
    int Frames() const { return int(m_Names.size()); }
    const std::string& NamePrefix() const { return m_Prefix; }
    void SetNamePrefix(std::string prefix);
    bool IsPlaying() const { return m_Playing; }
    void Play() { m_Playing = true; }
    void Pause() { m_Playing = false; }
    void ResetToBeginning();

    int m_FramesPerSecond = 30;
    bool m_Loop = true;
    bool m_Snap = true;

private:
    void Show();

    std::string m_Prefix;
    std::vector<std::string> m_Names;
    int m_Index = 0;
    float m_Elapsed = 0.0f;
    bool m_Playing = true;
};

} // namespace tk
