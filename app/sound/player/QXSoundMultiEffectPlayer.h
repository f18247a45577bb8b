#pragma once

#include "app/sound/player/QXSoundPlayer.h"

#include <array>
#include <list>
#include <queue>

// Lets the same or different records overlap: each start takes an idle source
// of its object's pool, and finished sources return to the pool.
class QXSoundMultiEffectPlayer : public QXSoundPlayer {
public:
    static constexpr int ms_CacheCount = 25;
    static constexpr int ms_SwitchCount = 3;

    float GetVolume() const override { return 0.0f; }
    void SetVolume(float /*volume*/) override {}

    void Caching();
    eng::AudioSource* GetIdleSource();

    size_t IdleCount() const { return m_IdleSourceQueue.size(); }
    size_t BusyCount() const { return m_BusySourceList.size(); }

    // Developer switches, set by hand while the game runs.
    std::array<bool, ms_SwitchCount>& PlayButton() { return m_PlayButton; }
    std::array<int, ms_SwitchCount>& PlayID() { return m_PlayID; }
    bool& ClearSwitch() { return m_Clear; }

protected:
    void OnPlay(QXSoundData* record, float volume) override;
    void OnUpdate() override;

private:
    eng::AudioSource* AddPooledSource();

    std::array<bool, ms_SwitchCount> m_PlayButton{};
    std::array<int, ms_SwitchCount> m_PlayID{};
    bool m_Clear = false;
    std::queue<eng::Ref<eng::AudioSource>> m_IdleSourceQueue;
    std::list<eng::Ref<eng::AudioSource>> m_BusySourceList;
};
