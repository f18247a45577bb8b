/*
 * Plays a record as a one-shot through the sound manager at the record's own volume, and keeps the
 * record so that SetVolume has something to write to; while m_SoundData is null, SetVolume does
 * nothing.
 */
#include "app/sound/player/QXSoundUIPlayer.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundData.h"
#include "app/sound/QXSoundManager.h"

void QXSoundUIPlayer::SetVolume(float volume) {
    if (m_SoundData != nullptr) {
        m_SoundData->Volume = volume;
    }
}

void QXSoundUIPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    m_SoundData = record;
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
        manager != nullptr && record != nullptr) {
        manager->PlayUIOneShot(record->SoundClip, record->Volume);
    }
}
