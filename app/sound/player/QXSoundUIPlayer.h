#pragma once

#include "app/sound/player/QXSoundPlayer.h"

// Plays interface records on the sound manager's flat source.
class QXSoundUIPlayer : public QXSoundPlayer {
public:
    float GetVolume() const override { return 0.0f; }
    // Changes the table's record, so every player of this sound hears it.
    void SetVolume(float volume) override;

protected:
    void OnPlay(QXSoundData* record, float volume) override;
};
