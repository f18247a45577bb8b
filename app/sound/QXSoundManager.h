/*
 * Holds the state behind the sound calls: two optional tracks tell which music is current and
 * which is fading out, and each carries the source it sounds on. Music is named by its resource
 * path, which doubles as the track's name, so stopping, pausing or resuming a path that neither
 * track has does nothing. The Curr calls act on the current track whatever its name. Interface
 * sounds keep no track and are simply handed to the flat source.
 */
#pragma once

#include "app/sound/QXSoundPlayDataList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
class AudioListener;
class AudioSource;
class Object;
class Transform;
} // namespace eng

class QXAudioPlayer;
class QXSoundData;

// Every sound of the game goes through here: the listener, one flat source
// for interface sounds, two music sources that cross-fade, the clip cache,
// the two mute switches and the guard that keeps a sound from starting twice
// within a second.
class QXSoundManager : public eng::Component {
public:
    // In seconds. PlayBGM copies it into each track it builds, so a change affects later fades and
    // not running ones.
    static inline float FadeInOutTime = 2.0f;

    // One piece of music together with its fade. The same type serves the rising and the falling
    // track; the direction depends on whether m_CurrBGM or m_FadeOutBGM holds it.
    class BGMTrack {
    public:
        BGMTrack(std::string name, std::shared_ptr<eng::AudioClip> clip, float volume, float fadeTime,
                 eng::Ref<eng::AudioSource> source);

        const std::string& GetName() const { return m_Name; }
        void SetName(std::string name) { m_Name = std::move(name); }
        const std::shared_ptr<eng::AudioClip>& GetClip() const { return m_Clip; }
        void SetClip(std::shared_ptr<eng::AudioClip> clip) { m_Clip = std::move(clip); }
        float GetVolume() const { return m_Volume; }
        void SetVolume(float volume) { m_Volume = volume; }
        float GetFadeVolume() const { return m_FadeVolume; }
        void SetFadeVolume(float volume) { m_FadeVolume = volume; }
        float GetStartTime() const { return m_StartTime; }
        void SetStartTime(float time) { m_StartTime = time; }
        float GetFadeTime() const { return m_FadeTime; }
        void SetFadeTime(float time) { m_FadeTime = time; }
        eng::AudioSource* GetSource() const { return m_Source.Get(); }
        void SetSource(eng::Ref<eng::AudioSource> source) { m_Source = std::move(source); }
        bool GetIsFadeDone() const { return m_IsFadeDone; }
        void SetIsFadeDone(bool done) { m_IsFadeDone = done; }

    private:
        std::string m_Name;
        std::shared_ptr<eng::AudioClip> m_Clip;
        // The full level: where a fade-in ends and where a fade-out begins.
        float m_Volume = 0.0f;
        // The level worked out at the last fade step, 0 before the first one.
        float m_FadeVolume = 0.0f;
        float m_StartTime = 0.0f;
        float m_FadeTime = 0.0f;
        eng::Ref<eng::AudioSource> m_Source;
        // Matters for the fade-in only, as a finished fade-out drops its whole track.
        bool m_IsFadeDone = false;
    };

    void Awake() override;
    void Update() override;

    std::shared_ptr<eng::AudioClip> GetClip(std::string_view path);

    void PlayBGM(std::string_view path, float volume);
    void StopBGM();
    void StopBGM(std::string_view path);
    void PauseBGM(std::string_view path);
    void ResumeBGM(std::string_view path);
    void PauseCurrBGM();
    void ResumeCurrBGM();
    void StopCurrBGM();
    void PlayCurrBGM();
    bool IsPlayingBGM() const;
    bool IsPlayBGM(const eng::AudioClip* clip) const;
    float GetBGMVolume(std::string_view path) const;
    void BGMVolume(std::string_view path, float volume);

    void PlayUIOneShot(std::string_view path, float volume);
    // A factor applied when an interface sound starts, so switching the mute affects the sounds
    // started after it.
    float MasterUIVolume() const { return m_UIMute ? 0.0f : 1.0f; }
    void StopAudio2DSource();

    bool GetBGMMute() const { return m_BGMMute; }
    void SetBGMMute(bool mute);
    bool GetUIMute() const { return m_UIMute; }
    void SetUIMute(bool mute) { m_UIMute = mute; }

    bool RegistPlaySound(const QXSoundData* record);
    bool IsPlayAble(uint32_t uid);
    bool PlayOneShot(std::string_view name, float volume);
    bool PlaySound(std::string_view name, QXAudioPlayer* owner);

    eng::Transform* ListenerTransform() const;
    void SetFollow(eng::Transform* target);
    void ClearFollow();
    void UpdateListenerPosition();

    void Clear();

    // Read by tests and by the music rotation.
    const std::optional<BGMTrack>& CurrBGM() const { return m_CurrBGM; }
    const std::optional<BGMTrack>& FadeOutBGM() const { return m_FadeOutBGM; }
    eng::AudioSource* BGMSource() const { return m_BGMSource.Get(); }
    // Null until music has replaced other music for the first time.
    eng::AudioSource* BGMSubSource() const { return m_BGMSubSource.Get(); }
    eng::AudioSource* Audio2DSource() const { return m_Audio2DSource.Get(); }
    eng::Object* ListenerObject() const { return m_ListenerObject.Get(); }

private:
    void UpdateBGMFade();
    void StartCurrBGM();
    // The first music source that is not the given one.
    eng::Ref<eng::AudioSource> OtherSource(const eng::Ref<eng::AudioSource>& source) const;
    void SwapSources();
    static void StopTrack(std::optional<BGMTrack>& track);

    // Working list of Update, empty again when it returns; as a member it can reuse its memory
    // from frame to frame.
    std::vector<uint32_t> m_ExpiredSoundIDList;
    // Keyed by sound UID. An entry's presence is the guard, and Update removes it once it has
    // expired.
    std::map<uint32_t, std::unique_ptr<QXSoundPlayDataList>> m_PlayGuardMap;
    // Keyed by path. std::less<> allows a lookup by string_view without building a string. Entries
    // stay until Clear.
    std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> m_ClipCache;
    eng::Ref<eng::Object> m_FollowTarget; // the object of the followed transform
    eng::Ref<eng::Object> m_ListenerObject;
    eng::Ref<eng::AudioListener> m_Listener;
    // The source of the current music. It trades places with m_BGMSubSource at each change, so
    // neither stands for a fixed component.
    eng::Ref<eng::AudioSource> m_BGMSource;
    eng::Ref<eng::AudioSource> m_BGMSubSource;
    // Both music sources in the order Awake added them; OtherSource searches it for the
    // counterpart.
    std::vector<eng::Ref<eng::AudioSource>> m_BGMSourceList;
    eng::Ref<eng::AudioSource> m_Audio2DSource;
    bool m_BGMMute = false;
    bool m_UIMute = false;
    std::optional<BGMTrack> m_CurrBGM;
    // Set only while replaced music is still fading; PlayBGM reads it to learn whether a fade has
    // to be cut short.
    std::optional<BGMTrack> m_FadeOutBGM;
};
