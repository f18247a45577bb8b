#pragma once

#include "app/sound/player/QXSoundPlayer.h"

// Hands music records to the sound manager, which cross-fades them.
class QXSoundBGMPlayer : public QXSoundPlayer {
public:
    float GetVolume() const override;
    void SetVolume(float volume) override;
    bool IsPlaying() const;

protected:
    void OnPlay(QXSoundData* record, float volume) override;
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;
};
