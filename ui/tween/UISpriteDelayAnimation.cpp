/*
 * Steps a sprite through a sorted list of atlas names at a fixed rate. RebuildSpriteList must have
 * filled the list before Update does anything. One counter, m_RemainDelay, drops by one at the end
 * of a loop: above 0 the loops run unseen, from 0 down they show, and at kRestAfter the animation
 * may stop.
 */
#include "ui/tween/UISpriteDelayAnimation.h"

#include "app/time/QXTime.h"
#include "engine/templates/Fields.h"
#include "toolkit/render/Atlas.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>

namespace {
const std::string kNothing;
}

void UISpriteDelayAnimation::Describe(eng::Fields& fields) {
    fields("frameIndex", frameIndex);
    fields("mFPS", mFPS);
    fields("mPrefix", mPrefix);
    fields("mLoop", mLoop);
    fields("mSnap", mSnap);
}

void UISpriteDelayAnimation::SetNamePrefix(const std::string& prefix) {
    if (prefix != mPrefix) {
        mPrefix = prefix;
        RebuildSpriteList();
    }
}

void UISpriteDelayAnimation::RebuildSpriteList() {
    if (!m_Sprite) {
        m_Sprite = GetComponent<tk::Sprite>();
    }
    m_SpriteNames.clear();
    tk::Atlas* atlas = m_Sprite ? m_Sprite->GetAtlas() : nullptr;
    if (atlas == nullptr) {
        return;
    }
    for (const tk::AtlasSprite& sprite : atlas->Sprites()) {
        if (mPrefix.empty() || sprite.m_Name.starts_with(mPrefix)) {
            m_SpriteNames.push_back(sprite.m_Name);
        }
    }
    // Plain string order sets the frame order, so "a10" comes before "a2" unless the numbers are
    // padded with zeros.
    std::sort(m_SpriteNames.begin(), m_SpriteNames.end());
}

void UISpriteDelayAnimation::Show(const std::string& name) {
    if (!m_Sprite) {
        return;
    }
    m_Sprite->SetSpriteName(name);
    if (mSnap && !name.empty()) {
        m_Sprite->MakePixelPerfect();
    }
}

void UISpriteDelayAnimation::Update() {
    if (!m_IsPlaying || m_SpriteNames.size() < 2 || mFPS < 1) {
        return;
    }
    // A long stall plays at most a second of frames.
    m_Delta += std::min(1.0f, QXTime::GetDeltaTime());
    const float rate = 1.0f / static_cast<float>(mFPS);
    const int count = frames();
    // Time left over stays in m_Delta for the next update; at 10 frames a second, 0.25 seconds
    // play two frames and keep 0.05.
    while (rate < m_Delta) {
        ++frameIndex;
        m_Delta -= rate;
        // From a delay of 0, ten loop ends bring the counter to -10; the next time the index
        // reaches 9, playing stops.
        if (frameIndex >= kRestFrame && m_RemainDelay <= kRestAfter) {
            m_IsPlaying = false;
        }
        // A template may start the index anywhere; outside the list is a loop's end.
        if (frameIndex >= count || frameIndex < 0) {
            frameIndex = 0;
            if (m_RemainDelay <= kRestAfter) {
                m_IsPlaying = true;
            }
            --m_RemainDelay;
        }
        // With a delay of 2, the first loop end leaves 1 and still hides; the second leaves 0 and
        // shows the first frame.
        Show(m_IsPlaying && m_RemainDelay <= 0 ? m_SpriteNames[static_cast<std::size_t>(frameIndex)]
                                               : kNothing);
    }
}

void UISpriteDelayAnimation::ResetToBeginning() {
    frameIndex = 0;
    m_IsPlaying = true;
    // The delay is not changed here, so SetRemainDelay has to come before this call to hide the
    // first frame.
    if (m_RemainDelay > 0) {
        Show(kNothing);
    } else if (!m_SpriteNames.empty()) {
        Show(m_SpriteNames.front());
    }
}
