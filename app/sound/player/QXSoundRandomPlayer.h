#pragma once

#include "app/sound/player/QXSoundPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

// Plays one interface sound drawn from a list, never the same one twice in a row.
class QXSoundRandomPlayer : public QXSoundPlayer {
public:
    using SoundList = std::vector<uint32_t>;

    void AddSound(uint32_t uid);
    // The list stays shared with the caller, who may go on changing it.
    void SetSoundList(std::shared_ptr<SoundList> list) { m_SoundIDList = std::move(list); }
    void Clear();
    void Play() override;

    float GetVolume() const override { return m_Volume; }
    void SetVolume(float volume) override { m_Volume = volume; }

protected:
    void OnPlay(QXSoundData* record, float volume) override;

private:
    std::shared_ptr<SoundList> m_SoundIDList;
    float m_Volume = 0.0f;
};
