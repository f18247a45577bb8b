/*
 * Passes the playback calls for a music record on to the sound manager, using the record's clip
 * path as the key. It owns no source, so levels and states come from the manager, and without a
 * manager the calls do nothing or return 0 or false.
 */
#include "app/sound/player/QXSoundBGMPlayer.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundData.h"
#include "app/sound/QXSoundManager.h"

namespace {

QXSoundManager* Manager() {
    return Module::SGT<QXSoundManager>::Instance();
}

} // namespace

void QXSoundBGMPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    if (record == nullptr || record->SoundType != QXSoundType::BGM) {
        return;
    }
    // Remembered because the later pause, resume, stop and volume calls need its path.
    m_SoundData = record;
    if (QXSoundManager* manager = Manager()) {
        manager->PlayBGM(record->SoundClip, record->Volume);
    }
}

// 0 once other music has become current, even while this piece is still fading out.
float QXSoundBGMPlayer::GetVolume() const {
    const QXSoundManager* manager = Manager();
    return m_SoundData != nullptr && manager != nullptr ? manager->GetBGMVolume(m_SoundData->SoundClip)
                                                        : 0.0f;
}

void QXSoundBGMPlayer::SetVolume(float volume) {
    if (QXSoundManager* manager = Manager(); manager != nullptr && m_SoundData != nullptr) {
        manager->BGMVolume(m_SoundData->SoundClip, volume);
    }
}

// True for whatever music is current, not just this player's record.
bool QXSoundBGMPlayer::IsPlaying() const {
    const QXSoundManager* manager = Manager();
    return manager != nullptr && manager->IsPlayingBGM();
}

void QXSoundBGMPlayer::OnPause() {
    if (QXSoundManager* manager = Manager(); manager != nullptr && m_SoundData != nullptr) {
        manager->PauseBGM(m_SoundData->SoundClip);
    }
}

void QXSoundBGMPlayer::OnResume() {
    if (QXSoundManager* manager = Manager(); manager != nullptr && m_SoundData != nullptr) {
        manager->ResumeBGM(m_SoundData->SoundClip);
    }
}

void QXSoundBGMPlayer::OnStop() {
    if (QXSoundManager* manager = Manager(); manager != nullptr && m_SoundData != nullptr) {
        manager->StopBGM(m_SoundData->SoundClip);
    }
}
