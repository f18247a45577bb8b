#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace tk {
class Sprite;
}

// Frame animation over the atlas sprites of a name prefix that can sit out a
// number of loops unseen before it shows, and rests after ten seen loops.
class UISpriteDelayAnimation : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override { RebuildSpriteList(); }
    void Update() override;

    int frames() const { return static_cast<int>(m_SpriteNames.size()); }
    int framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    const std::string& namePrefix() const { return mPrefix; }
    void SetNamePrefix(const std::string& prefix);
    bool isPlaying() const { return m_IsPlaying; }
    int FrameIndex() const { return frameIndex; }

    void RebuildSpriteList();
    void Play() { m_IsPlaying = true; }
    void Pause() { m_IsPlaying = false; }
    void ResetToBeginning();
    void SetRemainDelay(int loops) { m_RemainDelay = loops; }

private:
    void Show(const std::string& name);

    // Ten loops seen in a row, counted down from a delay of 0.
    static constexpr int kRestAfter = -10;
    static constexpr int kRestFrame = 9;

    int frameIndex = 0;
    int mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    bool mSnap = true;

    eng::Ref<tk::Sprite> m_Sprite;
    float m_Delta = 0.0f;
    bool m_IsPlaying = true;
    std::vector<std::string> m_SpriteNames;
    int m_RemainDelay = 0;
};
