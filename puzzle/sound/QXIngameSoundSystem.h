#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/sound/QXIngameSoundType.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class QXSoundMultiEffectPlayer;

// The short sounds of tile handling during a stage. The same sound is not
// replayed within the tunable interval, so a burst of drags or taps does not
// pile up identical sounds; each sound keeps its own interval.
class QXIngameSoundSystem : public eng::Component {
public:
    struct SoundInfo {
        bool IsForcePlay = false;
        uint32_t SoundID = 0;
        float LastPlayTime = 0.0f;
    };

    class DelaySoundInfo {
    public:
        void Initialize(uint32_t soundId, float delay);
        void Update();
        bool IsDone() const { return !(DelayTime > m_ElapsedTime); }

        uint32_t SoundID = 0;
        float DelayTime = 0.0f;
        float m_ElapsedTime = 0.0f;
    };

    bool Initialize();
    void Release();

    // False when refused: not initialised, no sound for the type, sounds switched
    // off, or the same sound played within the interval.
    virtual bool PlaySound(QXIngameSoundType type);
    virtual void PlaySound(uint32_t soundId);
    // A delay of 0 or less plays at once.
    void PlaySound(uint32_t soundId, float delay);

    void Update() override;
    void UpdateDelaySounds();

    bool IsInitialized() const { return m_IsInitialized; }
    std::size_t DelaySoundCount() const { return m_DelaySoundList.size(); }
    QXSoundMultiEffectPlayer* GetPlayer() const { return m_Player.Get(); }

private:
    static constexpr std::size_t ms_SoundMapCapacity = 64;
    static constexpr std::size_t ms_DelaySoundCapacity = 16;

    bool m_IsInitialized = false;
    std::unordered_map<uint32_t, SoundInfo> m_SoundMap;
    eng::Ref<QXSoundMultiEffectPlayer> m_Player;
    std::vector<DelaySoundInfo> m_DelaySoundList;
};
