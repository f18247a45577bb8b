#pragma once

#include "app/sound/player/QXSoundPlayer.h"

// Plays effect records once on its object's own source, over what it already plays.
class QXSoundEffectPlayer : public QXSoundPlayer {
public:
    float GetVolume() const override;
    void SetVolume(float volume) override;
    eng::AudioSource* EffectSource() const { return m_EffectSource.Get(); }

protected:
    void OnInit() override;
    void OnPlay(QXSoundData* record, float volume) override;

private:
    eng::Ref<eng::AudioSource> m_EffectSource;
};
