/*
 * Starts and stops one sound, looked up by number in the sound table, with virtual hooks for what
 * differs between kinds. Play() filters repeats, asks the sound manager for leave and passes the
 * record to OnPlay, whose base version ends in Play(record): that stores the record and its number
 * and hands the clip to PlayClip. The manager and the table are fetched anew at each use and may
 * be absent, so each has a null path.
 */
#include "app/sound/player/QXSoundPlayer.h"

#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundManager.h"
#include "app/time/QXTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Fields.h"

#include <charconv>

void QXSoundPlayer::Describe(eng::Fields& fields) {
    fields("m_SaveSoundID", m_SaveSoundID);
}

void QXSoundPlayer::Awake() {
    if (!m_SaveSoundID.empty()) {
        // A malformed id in a template leaves the player silent rather than
        // playing whatever a partial parse would give.
        uint32_t uid = 0;
        const char* end = m_SaveSoundID.data() + m_SaveSoundID.size();
        const auto [at, error] = std::from_chars(m_SaveSoundID.data(), end, uid);
        // Without the end check "12a" would pass as 12, since from_chars stops at the first
        // non-digit without an error. "4294967296" does not fit 32 bits and fails through the
        // error instead.
        m_SoundID = error == std::errc() && at == end ? uid : 0;
    }
    OnInit();
}

void QXSoundPlayer::Update() {
    OnUpdate();
}

void QXSoundPlayer::SetSoundID(uint32_t uid) {
    m_SoundID = uid;
    m_SaveSoundID = std::to_string(uid);
}

void QXSoundPlayer::Play() {
    const int frame = QXTime::GetFrameCount();
    if (m_SoundID == m_LastPlaySoundID && m_LastPlayFrame == frame) {
        return;
    }
    QXSoundData* record = FindSoundData(m_SoundID);
    if (!m_IsForcePlay) {
        QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
        if (manager == nullptr || !manager->RegistPlaySound(record)) {
            return;
        }
    }
    // Noted only once the manager agrees, so a refused call leaves no mark and may be tried again
    // within the frame. A forced play skips the manager but still obeys the frame check.
    m_LastPlaySoundID = m_SoundID;
    m_LastPlayFrame = frame;
    if (record != nullptr) {
        OnPlay(record, 1.0f);
    }
}

// Skips the same-frame check and the force flag, so for a known record the manager's answer alone
// decides.
void QXSoundPlayer::Play(uint32_t uid) {
    QXSoundData* record = FindSoundData(uid);
    QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
    if (record != nullptr && manager != nullptr && manager->RegistPlaySound(record)) {
        OnPlay(record, 1.0f);
    }
}

void QXSoundPlayer::Play(QXSoundData* record) {
    if (record == nullptr) {
        return;
    }
    SetSoundID(record->UID);
    // Set before GetVolume runs, so an override that reads m_SoundData sees the new record.
    m_SoundData = record;
    PlayClip(record->SoundClip, record->IsLoop, GetVolume(), false, 1.0f, 1.0f);
}

void QXSoundPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    Play(record);
}

void QXSoundPlayer::Stop() {
    StopClip();
    OnStop();
}

void QXSoundPlayer::LoadData() {
    if (m_SoundID != 0) {
        m_SoundData = FindSoundData(m_SoundID);
    }
}

QXSoundData* QXSoundPlayer::FindSoundData(uint32_t uid) {
    const QXSoundCategory* table = Module::SGT<QXSoundCategory>::Instance();
    return table != nullptr ? table->Datas.Find(uid) : nullptr;
}

float QXSoundPlayer::GetMasterVolume() {
    const QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
    return manager != nullptr ? manager->MasterUIVolume() : 1.0f;
}

std::shared_ptr<eng::AudioClip> QXSoundPlayer::LoadClip(std::string_view path) {
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance()) {
        return manager->GetClip(path);
    }
    return QXResources::Load<eng::AudioClip>(path);
}

int QXSoundPlayer::GetPriority(QXSoundType type) {
    switch (type) {
    case QXSoundType::BGM:
        return 50;
    case QXSoundType::UI:
        return 150;
    default:
        return 128;
    }
}

void QXSoundPlayer::PlayOneShotOnSource(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip,
                                        bool is2D, float volume, float minDistance, float maxDistance,
                                        QXSoundType type) {
    if (clip == nullptr || source == nullptr) {
        return;
    }
    // A one-shot placed in space is dropped here when the listener is beyond maxDistance; coming
    // nearer later does not start it.
    if (!is2D && ListenerFartherThan(maxDistance)) {
        return;
    }
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetPriority(GetPriority(type));
    source->PlayOneShot(std::move(clip), GetMasterVolume() * volume);
}

void QXSoundPlayer::PlayOnSource(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip,
                                 const QXSoundData& record) {
    if (clip == nullptr || source == nullptr) {
        return;
    }
    source->SetPriority(GetPriority(record.SoundType));
    source->SetVolume(record.Volume * GetMasterVolume());
    source->SetClip(std::move(clip));
    source->Play();
}
