#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

// One playing voice on an object: a clip with volume, pitch, loop and mute,
// played in 2D or at the object's position and faded by its distance to the
// listener. Its clock runs on the frames' real time, so IsPlaying and Time
// behave the same with or without an audio device. A source keeps the clips
// it plays alive until they end.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    AudioClip* Clip() const { return m_Clip.get(); }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // 0 plays flat in 2D; 1 fades with distance between the min and max distances.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    float MinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance) { m_MinDistance = distance; }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    void Play();
    // Plays a clip once on top of whatever the source plays; it does not change
    // the source's clip or clock.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Playing && m_Paused; }
    // Seconds into the clip.
    float Time() const { return m_Time; }

    // Used by the audio system.
    void Advance(float seconds);
    bool UsesChannel(int channel) const;

private:
    float EffectiveVolume(float scale) const;
    void ApplyVolume();
    void ReleaseChannels();

    std::string m_ClipPath;
    bool m_PlayOnAwake = false;
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    int m_Priority = 128;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;

    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    int m_Channel = -1;
    struct Shot {
        std::shared_ptr<AudioClip> m_Clip;
        int m_Channel = -1;
        float m_Left = 0.0f;
        float m_Scale = 1.0f;
    };
    std::vector<Shot> m_Shots;
};

} // namespace eng
