/*
 * Moves sources between an idle queue and a busy list so that effects can overlap. OnPlay takes
 * the head of the queue and lists it as busy; OnUpdate puts finished sources back and serves the
 * developer switches.
 */
#include "app/sound/player/QXSoundMultiEffectPlayer.h"

#include "app/sound/QXSoundData.h"
#include "engine/audio/AudioSource.h"

#include <utility>

eng::AudioSource* QXSoundMultiEffectPlayer::AddPooledSource() {
    eng::AudioSource* source = AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    m_IdleSourceQueue.emplace(source);
    return source;
}

// Fills the pool ahead of time. Without this call it grows by one source whenever a play finds no
// idle one.
void QXSoundMultiEffectPlayer::Caching() {
    if (!m_IdleSourceQueue.empty()) {
        return;
    }
    for (int i = 0; i < ms_CacheCount; ++i) {
        AddPooledSource();
    }
}

eng::AudioSource* QXSoundMultiEffectPlayer::GetIdleSource() {
    if (m_IdleSourceQueue.empty()) {
        AddPooledSource();
    }
    eng::Ref<eng::AudioSource> head = std::move(m_IdleSourceQueue.front());
    m_IdleSourceQueue.pop();
    return head.Get();
}

void QXSoundMultiEffectPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    if (record == nullptr) {
        return;
    }
    eng::AudioSource* source = GetIdleSource();
    PlayOnSource(source, LoadClip(record->SoundClip), *record);
    m_BusySourceList.emplace_back(source);
}

void QXSoundMultiEffectPlayer::OnUpdate() {
    for (auto it = m_BusySourceList.begin(); it != m_BusySourceList.end(); ++it) {
        if (*it && !(*it)->IsPlaying()) {
            m_IdleSourceQueue.push(*it);
            m_BusySourceList.erase(it);
            // The erase has invalidated the iterator, so the loop must end here. One source
            // returns per update: three that finish together need three updates.
            break;
        }
    }
    // The first switch alone starts all three entries of m_PlayID.
    if (m_PlayButton[0]) {
        for (int i = 0; i < ms_SwitchCount; ++i) {
            SetSoundID(static_cast<uint32_t>(m_PlayID[i]));
            Play();
            m_PlayButton[i] = false;
        }
    }
    if (m_Clear) {
        // A std::queue cannot be walked, so a copy is emptied instead.
        std::queue<eng::Ref<eng::AudioSource>> idle = m_IdleSourceQueue;
        for (; !idle.empty(); idle.pop()) {
            if (idle.front()) {
                eng::DestroyNow(idle.front().Get());
            }
        }
        for (const eng::Ref<eng::AudioSource>& busy : m_BusySourceList) {
            if (busy) {
                eng::DestroyNow(busy.Get());
            }
        }
        m_Clear = false;
    }
}
