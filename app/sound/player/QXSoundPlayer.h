#pragma once

#include "app/sound/QXSoundType.h"
#include "app/sound/player/QXAudioPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QXSoundData;

// A player of one sound of the sound table, named by UID. The kinds decide how
// a record is played; this base keeps a UID from starting twice in a frame
// and, unless forced, twice within the manager's guard time.
class QXSoundPlayer : public QXAudioPlayer {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    virtual void Play();
    void Play(uint32_t uid);
    void Play(QXSoundData* record);
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }
    void Stop();
    void LoadData();

    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    uint32_t GetSoundID() const { return m_SoundID; }
    void SetSoundID(uint32_t uid);
    const std::string& GetSaveSoundID() const { return m_SaveSoundID; }
    bool GetIsForcePlay() const { return m_IsForcePlay; }
    void SetIsForcePlay(bool force) { m_IsForcePlay = force; }
    QXSoundData* GetSoundData() const { return m_SoundData; }

    static QXSoundData* FindSoundData(uint32_t uid);
    static float GetMasterVolume();
    static std::shared_ptr<eng::AudioClip> LoadClip(std::string_view path);
    static int GetPriority(QXSoundType type);

protected:
    virtual void OnInit() {}
    virtual void OnPlay(QXSoundData* record, float volume);
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    void PlayOneShotOnSource(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip, bool is2D,
                             float volume, float minDistance, float maxDistance, QXSoundType type);
    void PlayOnSource(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip,
                      const QXSoundData& record);

    // Records belong to the sound table; a player only points at them.
    QXSoundData* m_SoundData = nullptr;

private:
    int m_LastPlayFrame = -1;
    uint32_t m_LastPlaySoundID = 0;
    std::string m_SaveSoundID;
    uint32_t m_SoundID = 0;
    bool m_IsForcePlay = false;
};
