/*
 * Steps a Sprite on the same object through a sorted list of picture names copied from its atlas.
 * Start or a changed prefix rebuilds the list, Update turns elapsed time into an index, and Show
 * passes the name at that index to the sprite.
 */
#include "toolkit/widgets/SpriteAnimation.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "toolkit/render/Atlas.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>

namespace tk {

void SpriteAnimation::Describe(eng::Fields& fields) {
    fields("framesPerSecond", m_FramesPerSecond);
    fields("namePrefix", m_Prefix);
    fields("loop", m_Loop);
    fields("snap", m_Snap);
}

void SpriteAnimation::Start() {
    RebuildSpriteList();
}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    if (prefix != m_Prefix) {
        m_Prefix = std::move(prefix);
        RebuildSpriteList();
    }
}

void SpriteAnimation::RebuildSpriteList() {
    m_Names.clear();
    Sprite* sprite = GetComponent<Sprite>();
    const Atlas* atlas = sprite != nullptr ? sprite->GetAtlas() : nullptr;
    if (atlas == nullptr) {
        return;
    }
    for (const AtlasSprite& s : atlas->Sprites()) {
        if (s.m_Name.starts_with(m_Prefix)) {
            m_Names.push_back(s.m_Name);
        }
    }
    // The order is plain string order, so "run10" comes before "run2" unless the numbers are
    // zero-padded.
    std::sort(m_Names.begin(), m_Names.end());
}

void SpriteAnimation::ResetToBeginning() {
    m_Playing = true;
    m_Index = 0;
    m_Elapsed = 0.0f;
    Show();
}

void SpriteAnimation::Show() {
    Sprite* sprite = GetComponent<Sprite>();
    if (sprite == nullptr || m_Names.empty()) {
        return;
    }
    // A rebuild keeps m_Index, so the remainder keeps it in range when the new list is shorter.
    sprite->SetSpriteName(m_Names[std::size_t(m_Index) % m_Names.size()]);
    if (m_Snap) {
        sprite->MakePixelPerfect();
    }
}

void SpriteAnimation::Update() {
    if (!m_Playing || m_Names.size() < 2 || m_FramesPerSecond <= 0) {
        return;
    }
    // A long stall advances at most one second of frames.
    m_Elapsed += std::min(1.0f, float(eng::Time::DeltaTime()));
    const float rate = 1.0f / float(m_FramesPerSecond);
    const int before = m_Index;
    // At 10 frames per second, 0.25 s advances two frames and carries 0.05 s over to the next
    // call.
    while (m_Elapsed > rate && m_Playing) {
        m_Elapsed -= rate;
        if (m_Index + 1 >= int(m_Names.size())) {
            if (m_Loop) {
                m_Index = 0;
            } else {
                // The index stays on the last picture, so replaying takes ResetToBeginning; Play
                // alone would stop here again.
                m_Playing = false;
            }
        } else {
            ++m_Index;
        }
    }
    if (m_Index != before) {
        Show();
    }
}

} // namespace tk
