/*
 * Plays one main clip and any number of overlapping one-shots on mixer channels, while keeping its
 * own clock for each. Play and PlayOneShot record the start with AudioSystem, ask the clip for a
 * chunk at the current pitch and then claim a free channel; if either is missing, the sound is
 * still timed but silent. AudioSystem calls Advance to move the clocks, and it is Advance that
 * ends sounds and gives their channels back. A channel number of -1 means no channel is held.
 * Channels are halted before a clip reference is dropped, since the mixer reads the clip's samples
 * directly.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

#include <SDL2/SDL_mixer.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace eng {

AudioSource::AudioSource() {
    AudioSystem::Get().Register(this);
}

AudioSource::~AudioSource() {
    // Stopping first halts the channels while the clip references are still held; the members are
    // released only after this body ends.
    Stop();
    AudioSystem::Get().Unregister(this);
}

void AudioSource::Describe(Fields& f) {
    f("m_Clip", m_ClipPath);
    f("m_PlayOnAwake", m_PlayOnAwake);
    f("m_Volume", m_Volume);
    f("m_Pitch", m_Pitch);
    f("m_Loop", m_Loop);
    f("m_Mute", m_Mute);
    f("m_Priority", m_Priority);
    f("m_SpatialBlend", m_SpatialBlend);
    f("m_MinDistance", m_MinDistance);
    f("m_MaxDistance", m_MaxDistance);
}

void AudioSource::Awake() {
    m_Volume = std::clamp(m_Volume, 0.0f, 1.0f);
    // A clip already set from code wins over the configured path. A failed load only logs a
    // warning, and Play then does nothing.
    if (!m_ClipPath.empty() && !m_Clip) {
        m_Clip = Resources::Load<AudioClip>(m_ClipPath);
        if (!m_Clip) {
            std::string line = GetObject().Name();
            line += ": no sound \"";
            line += m_ClipPath;
            line += "\"";
            Log::Warning(line);
        }
    }
}

void AudioSource::OnEnable() {
    // This runs on every enabling, not just the first. Awake comes earlier, so the configured clip
    // is already loaded.
    if (m_PlayOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_Clip) {
        // The old clip's channel must be halted before its reference is replaced, as this may be
        // the last one.
        Stop();
        m_Clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyVolume();
}

float AudioSource::EffectiveVolume(float scale) const {
    if (m_Mute) {
        return 0.0f;
    }
    float gain = 1.0f;
    if (m_SpatialBlend > 0.0f) {
        const float d = glm::distance(GetTransform().Position(), AudioSystem::Get().ListenerPosition());
        float fade = 1.0f;
        // The far limit is tested first, so when the maximum is not above the minimum the sound
        // simply cuts off at the maximum and the division below is never reached.
        if (d >= m_MaxDistance) {
            fade = 0.0f;
        } else if (d > m_MinDistance && m_MaxDistance > m_MinDistance) {
            // With distances 1 and 5, a listener 3 away gives a fade of 1 - 2/4 = 0.5; a spatial
            // blend of 0.5 then gives a gain of 0.5 + 0.5 * 0.5 = 0.75.
            fade = 1.0f - (d - m_MinDistance) / (m_MaxDistance - m_MinDistance);
        }
        gain = 1.0f - m_SpatialBlend + m_SpatialBlend * fade;
    }
    return std::clamp(m_Volume * scale * gain, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    if (m_Channel >= 0) {
        Mix_Volume(m_Channel, static_cast<int>(EffectiveVolume(1.0f) * MIX_MAX_VOLUME));
    }
    for (const Shot& shot : m_Shots) {
        if (shot.m_Channel >= 0) {
            Mix_Volume(shot.m_Channel, static_cast<int>(EffectiveVolume(shot.m_Scale) * MIX_MAX_VOLUME));
        }
    }
}

void AudioSource::Play() {
    Stop();
    if (m_Clip == nullptr) {
        return;
    }
    m_Playing = true;
    m_Paused = false;
    m_Time = 0.0f;
    AudioSystem& system = AudioSystem::Get();
    // Recorded before a channel is sought, so silent runs count the start as well.
    system.Record(m_Clip->Name(), EffectiveVolume(1.0f), false);
    if (Mix_Chunk* chunk = m_Clip->ChunkAt(m_Pitch); chunk != nullptr) {
        const int channel = system.FreeChannel();
        if (channel >= 0) {
            // The mixer repeats forever on -1 and plays once on 0. It returns -1 on failure, which
            // leaves the source holding no channel.
            m_Channel = Mix_PlayChannel(channel, chunk, m_Loop ? -1 : 0);
            ApplyVolume();
        }
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        return;
    }
    AudioSystem& system = AudioSystem::Get();
    system.Record(clip->Name(), EffectiveVolume(volumeScale), true);
    Shot shot;
    // Real seconds until the shot ends: a 3 second clip at pitch 2 lasts 1.5. The floor of 0.1
    // matches the lowest pitch ChunkAt makes and avoids dividing by zero.
    shot.m_Left = clip->Length() / std::max(m_Pitch, 0.1f);
    shot.m_Scale = volumeScale;
    shot.m_Clip = clip;
    if (Mix_Chunk* chunk = clip->ChunkAt(m_Pitch); chunk != nullptr) {
        const int channel = system.FreeChannel();
        if (channel >= 0) {
            shot.m_Channel = Mix_PlayChannel(channel, chunk, 0);
            if (shot.m_Channel >= 0) {
                Mix_Volume(shot.m_Channel, static_cast<int>(EffectiveVolume(volumeScale) * MIX_MAX_VOLUME));
            }
        }
    }
    m_Shots.push_back(std::move(shot));
}

void AudioSource::ReleaseChannels() {
    if (m_Channel >= 0) {
        Mix_HaltChannel(m_Channel);
        m_Channel = -1;
    }
    for (const Shot& shot : m_Shots) {
        if (shot.m_Channel >= 0) {
            Mix_HaltChannel(shot.m_Channel);
        }
    }
    // Clearing drops the shots' clip references, so it has to follow the halts above.
    m_Shots.clear();
}

void AudioSource::Stop() {
    ReleaseChannels();
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
}

void AudioSource::Pause() {
    if (!m_Playing || m_Paused) {
        return;
    }
    // Only the main sound pauses; one-shots go on playing and counting down in Advance.
    m_Paused = true;
    if (m_Channel >= 0) {
        Mix_Pause(m_Channel);
    }
}

void AudioSource::UnPause() {
    if (!m_Paused) {
        return;
    }
    m_Paused = false;
    if (m_Channel >= 0) {
        Mix_Resume(m_Channel);
    }
}

void AudioSource::Advance(float seconds) {
    for (auto it = m_Shots.begin(); it != m_Shots.end();) {
        it->m_Left -= seconds;
        if (it->m_Left <= 0.0f) {
            // Halted before its clip may be freed: the mixer must not read released samples.
            if (it->m_Channel >= 0) {
                Mix_HaltChannel(it->m_Channel);
            }
            it = m_Shots.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_Playing || m_Paused || m_Clip == nullptr) {
        return;
    }
    // The clock counts clip seconds, not real ones: at pitch 2, half a real second moves it by 1.
    m_Time += seconds * m_Pitch;
    const float length = m_Clip->Length();
    if (m_Time < length) {
        // Distance may have changed since the last frame, so a spatial sound gets its volume
        // worked out again.
        if (m_SpatialBlend > 0.0f) {
            ApplyVolume();
        }
        return;
    }
    // A clip of zero length must not enter the loop below, which would never end; it falls through
    // to Stop even when looping.
    if (m_Loop && length > 0.0f) {
        // The remainder is kept, so a 2 second clip at 5.5 wraps to 1.5 and stays in step after a
        // long frame.
        while (m_Time >= length) {
            m_Time -= length;
        }
        return;
    }
    Stop();
}

// FreeChannel asks this to avoid handing out a channel whose sound has ended but whose number is
// still held here.
bool AudioSource::UsesChannel(int channel) const {
    if (channel == m_Channel) {
        return true;
    }
    return std::any_of(m_Shots.begin(), m_Shots.end(),
                       [channel](const Shot& s) { return s.m_Channel == channel; });
}

} // namespace eng
