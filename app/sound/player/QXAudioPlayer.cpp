/*
 * Plays a clip either flat at once or by range. A ranged play runs as a task that waits for the
 * listener to come near and then starts the source; from there Update pauses and resumes it by
 * distance until StopClip ends both. The distance is measured to the sound manager's listener.
 */
#include "app/sound/player/QXAudioPlayer.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"

#include <glm/glm.hpp>

void QXAudioPlayer::Awake() {
    eng::AudioSource* source = GetComponent<eng::AudioSource>();
    m_AudioSource = eng::Ref<eng::AudioSource>(source != nullptr ? source : AddComponent<eng::AudioSource>());
}

void QXAudioPlayer::Update() {
    if (!m_IsRangePlaying || Module::SGT<QXSoundManager>::Instance() == nullptr || !m_AudioSource) {
        return;
    }
    // A distance equal to the maximum still counts as within range.
    if (ListenerFartherThan(m_MaxDistance)) {
        m_AudioSource->Pause();
    } else if (!m_AudioSource->IsPlaying()) {
        // A paused source continues where it was. One that has run to its end starts again, so a
        // ranged clip repeats until StopClip.
        if (m_AudioSource->IsPaused()) {
            m_AudioSource->UnPause();
        } else {
            m_AudioSource->Play();
        }
    }
}

void QXAudioPlayer::OnDestroy() {
    StopClip();
}

bool QXAudioPlayer::ListenerFartherThan(float distance) const {
    const QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
    const eng::Transform* listener = manager != nullptr ? manager->ListenerTransform() : nullptr;
    // Without a listener the answer is false, so ranged clips then play as if it were near.
    return listener != nullptr && glm::distance(listener->Position(), GetTransform().Position()) > distance;
}

void QXAudioPlayer::PlayClip(std::string_view path, bool play, float volume, bool is2D, float minDistance,
                             float maxDistance) {
    QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
    std::shared_ptr<eng::AudioClip> clip = manager != nullptr ? manager->GetClip(path) : nullptr;
    if (clip != nullptr) {
        PlayClip(std::move(clip), play, volume, is2D, minDistance, maxDistance);
    }
}

void QXAudioPlayer::PlayClip(std::shared_ptr<eng::AudioClip> clip, bool play, float volume, bool is2D,
                             float minDistance, float maxDistance) {
    if (!play || !m_AudioSource) {
        return;
    }
    if (is2D) {
        m_AudioSource->SetClip(std::move(clip));
        m_AudioSource->Play();
        return;
    }
    // Otherwise an earlier play still waiting for the listener would later start its own clip over
    // this one.
    if (m_PlayRoutine != 0) {
        StopTask(m_PlayRoutine);
    }
    m_PlayRoutine = StartTask(RangePlay(std::move(clip), volume, minDistance, maxDistance));
}

// The clip is taken by value, so the task keeps it alive while it waits across frames.
eng::Task QXAudioPlayer::RangePlay(std::shared_ptr<eng::AudioClip> clip, float volume, float minDistance,
                                   float maxDistance) {
    while (ListenerFartherThan(maxDistance)) {
        co_await eng::NextFrame();
    }
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance()) {
        manager->PlaySound(clip->Name(), this);
    }
    m_IsRangePlaying = true;
    m_MaxDistance = maxDistance;
    if (m_AudioSource) {
        m_AudioSource->SetClip(clip);
        m_AudioSource->SetMinDistance(minDistance);
        m_AudioSource->SetMaxDistance(maxDistance);
        m_AudioSource->SetVolume(volume);
        m_AudioSource->Play();
    }
}

void QXAudioPlayer::StopClip() {
    // Ending the task keeps a waiting play from starting later, and clearing the flag below keeps
    // Update from restarting the stopped source.
    if (m_PlayRoutine != 0) {
        StopTask(m_PlayRoutine);
        m_PlayRoutine = 0;
    }
    m_IsRangePlaying = false;
    if (m_AudioSource) {
        m_AudioSource->Stop();
    }
}

void QXAudioPlayer::PlayOneShot(std::string_view path, float /*volume*/) {
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance()) {
        manager->GetClip(path);
    }
}
