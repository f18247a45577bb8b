/*
 * Plays short tile sounds through a single effect player component, either at once or after a
 * delay. Initialize has to run first: it creates the player and fills a map keyed by sound id,
 * where the type-based PlaySound keeps each sound's last play time. Delayed sounds wait in a list
 * that Update ages, and when due they go to the id-based PlaySound, which has no interval check.
 */
#include "puzzle/sound/QXIngameSoundSystem.h"

#include "app/sound/QXSoundDefines.h"
#include "app/sound/player/QXSoundMultiEffectPlayer.h"
#include "app/time/QXTime.h"
#include "meta/property/QXGamePropertyData.h"

void QXIngameSoundSystem::DelaySoundInfo::Initialize(uint32_t soundId, float delay) {
    SoundID = soundId;
    DelayTime = delay;
    m_ElapsedTime = 0.0f;
}

void QXIngameSoundSystem::DelaySoundInfo::Update() {
    m_ElapsedTime += QXTime::GetDeltaTime();
}

bool QXIngameSoundSystem::Initialize() {
    QXSoundMultiEffectPlayer* player = AddComponent<QXSoundMultiEffectPlayer>();
    player->Caching();
    player->SetIsForcePlay(true);
    m_Player = eng::Ref<QXSoundMultiEffectPlayer>(player);
    m_SoundMap.reserve(ms_SoundMapCapacity);
    // Entries start with the current time, so a sound can also be refused during the first
    // interval after Initialize, before it has ever played.
    const float now = QXTime::GetTime();
    for (int type = 1; type < static_cast<int>(QXIngameSoundType::MaxCount); ++type) {
        const uint32_t id = QXSoundDefines::GetIngameSoundID(static_cast<QXIngameSoundType>(type));
        // Types that map to the same id share one entry and therefore one interval; an id of 0
        // gets no entry, so PlaySound refuses that type.
        if (id != 0 && !m_SoundMap.contains(id)) {
            m_SoundMap.emplace(id, SoundInfo{false, id, now});
        }
    }
    m_IsInitialized = true;
    m_DelaySoundList.clear();
    m_DelaySoundList.reserve(ms_DelaySoundCapacity);
    return true;
}

void QXIngameSoundSystem::Release() {
    m_Player.Reset();
    m_SoundMap = {};
    m_DelaySoundList = {};
}

bool QXIngameSoundSystem::PlaySound(QXIngameSoundType type) {
    if (!m_IsInitialized || type == QXIngameSoundType::None || type == QXIngameSoundType::MaxCount ||
        QXGamePropertyData::GetOrDefault().m_DebugDisableSound) {
        return false;
    }
    const auto found = m_SoundMap.find(QXSoundDefines::GetIngameSoundID(type));
    if (found == m_SoundMap.end()) {
        return false;
    }
    SoundInfo& info = found->second;
    // The comparison includes equality: a replay exactly one interval later is refused, and with
    // an interval of 0 so is a second call at the same time reading.
    if (!info.IsForcePlay && QXTime::GetTime() - info.LastPlayTime <=
                                 QXGamePropertyData::GetOrDefault().m_SoundNextPlayDelayTime) {
        return false;
    }
    info.LastPlayTime = QXTime::GetTime();
    PlaySound(info.SoundID);
    return true;
}

void QXIngameSoundSystem::PlaySound(uint32_t soundId) {
    if (QXSoundMultiEffectPlayer* player = m_Player.Get()) {
        player->SetSoundID(soundId);
        player->Play();
    }
}

void QXIngameSoundSystem::PlaySound(uint32_t soundId, float delay) {
    if (delay <= 0.0f) {
        PlaySound(soundId);
        return;
    }
    DelaySoundInfo entry;
    entry.Initialize(soundId, delay);
    m_DelaySoundList.push_back(entry);
}

void QXIngameSoundSystem::Update() {
    UpdateDelaySounds();
}

void QXIngameSoundSystem::UpdateDelaySounds() {
    std::size_t index = 0;
    while (index < m_DelaySoundList.size()) {
        DelaySoundInfo& entry = m_DelaySoundList[index];
        // With a delay of 0.5 and time steps of 0.2, the elapsed time runs 0.2, 0.4, 0.6 and the
        // sound plays on the third update.
        entry.Update();
        if (!entry.IsDone()) {
            ++index;
            continue;
        }
        // The id is copied first because erase invalidates the entry reference. The index stays
        // where it is, since the next element has moved into this slot.
        const uint32_t id = entry.SoundID;
        m_DelaySoundList.erase(m_DelaySoundList.begin() + static_cast<std::ptrdiff_t>(index));
        PlaySound(id);
    }
}
