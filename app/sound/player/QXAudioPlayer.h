#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

// Plays clips on its object's source, flat or at the object's position. A
// positional play waits until the listener is within range and pauses while
// the listener is out of it.
class QXAudioPlayer : public eng::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PlayClip(std::string_view path, bool play, float volume, bool is2D, float minDistance,
                  float maxDistance);
    void PlayClip(std::shared_ptr<eng::AudioClip> clip, bool play, float volume, bool is2D, float minDistance,
                  float maxDistance);
    void StopClip();
    void PlayOneShot(std::string_view path, float volume);

    bool IsRangePlaying() const { return m_IsRangePlaying; }
    eng::AudioSource* Source() const { return m_AudioSource.Get(); }

protected:
    // Distance from the listener to this object; none without a sound manager
    // or listener.
    bool ListenerFartherThan(float distance) const;

private:
    eng::Task RangePlay(std::shared_ptr<eng::AudioClip> clip, float volume, float minDistance,
                        float maxDistance);

    eng::Ref<eng::AudioSource> m_AudioSource;
    bool m_IsRangePlaying = false;
    eng::TaskId m_PlayRoutine = 0;
    float m_MaxDistance = 0.0f;
};
