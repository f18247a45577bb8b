/*
 * Plays effect records on a source that OnInit takes from the object or adds, so OnInit has to
 * come before the first play.
 */
#include "app/sound/player/QXSoundEffectPlayer.h"

#include "app/sound/QXSoundData.h"
#include "engine/audio/AudioSource.h"

void QXSoundEffectPlayer::OnInit() {
    eng::AudioSource* source = GetComponent<eng::AudioSource>();
    m_EffectSource =
        eng::Ref<eng::AudioSource>(source != nullptr ? source : AddComponent<eng::AudioSource>());
}

// Records of another type are ignored. The level comes from the record and not from the argument.
void QXSoundEffectPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    if (record == nullptr || record->SoundType != QXSoundType::Effect) {
        return;
    }
    PlayOneShotOnSource(m_EffectSource.Get(), LoadClip(record->SoundClip), true, record->Volume, 1.0f, 1.0f,
                        record->SoundType);
}

float QXSoundEffectPlayer::GetVolume() const {
    return m_EffectSource ? m_EffectSource->Volume() : 0.0f;
}

void QXSoundEffectPlayer::SetVolume(float volume) {
    if (m_EffectSource) {
        m_EffectSource->SetVolume(volume);
    }
}
