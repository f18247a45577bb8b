/*
 * Runs music, interface sounds and the listener from one component. Awake builds the sources; when
 * music is already current, PlayBGM puts the new piece on the other music source while the old one
 * fades on its own, so two tracks can sound at once. Update works out both fades from the tracks'
 * start times and drops guard entries that have expired. Music and interface sounds draw their
 * clips from one cache. Awake has to run first, because without sources the play calls start
 * nothing.
 */
#include "app/sound/QXSoundManager.h"

#include "app/resources/QXResourceCache.h"
#include "app/sound/QXSoundData.h"
#include "app/time/QXTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

constexpr int ms_BGMPriority = 50;
constexpr int ms_UIPriority = 150;
constexpr float ms_GuardSeconds = 1.0f;

eng::AudioSource* AddQuietSource(eng::Object& object) {
    eng::AudioSource* source = object.AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

} // namespace

// Takes the start time at construction, so a track has to be built at the moment its fade begins.
QXSoundManager::BGMTrack::BGMTrack(std::string name, std::shared_ptr<eng::AudioClip> clip, float volume,
                                   float fadeTime, eng::Ref<eng::AudioSource> source)
    : m_Name(std::move(name)), m_Clip(std::move(clip)), m_Volume(volume), m_StartTime(QXTime::GetTime()),
      m_FadeTime(fadeTime), m_Source(std::move(source)) {}

void QXSoundManager::Awake() {
    eng::Object* listenerObject = eng::Object::Create("Listener");
    listenerObject->SetKeepAcrossScenes(true);
    m_ListenerObject = eng::Ref<eng::Object>(listenerObject);
    m_Listener = eng::Ref<eng::AudioListener>(listenerObject->AddComponent<eng::AudioListener>());

    // Looked up before the music sources are added, so the search cannot return one of them.
    eng::AudioSource* flat = GetComponent<eng::AudioSource>();
    m_Audio2DSource = eng::Ref<eng::AudioSource>(flat != nullptr ? flat : AddQuietSource(GetObject()));
    for (int i = 0; i < 2; ++i) {
        eng::AudioSource* music = AddQuietSource(GetObject());
        music->SetLoop(false);
        m_BGMSourceList.emplace_back(music);
    }
    // m_BGMSubSource stays empty until the first SwapSources.
    m_BGMSource = m_BGMSourceList.front();
}

void QXSoundManager::Update() {
    UpdateBGMFade();
    for (auto& [uid, entry] : m_PlayGuardMap) {
        if (entry != nullptr) {
            entry->Update();
        }
        if (entry == nullptr || entry->IsExpired()) {
            m_ExpiredSoundIDList.push_back(uid);
        }
    }
    // Erasing inside the loop above would invalidate its iterator, so the UIDs are collected there
    // and removed here.
    for (uint32_t uid : m_ExpiredSoundIDList) {
        m_PlayGuardMap.erase(uid);
    }
    m_ExpiredSoundIDList.clear();
}

std::shared_ptr<eng::AudioClip> QXSoundManager::GetClip(std::string_view path) {
    if (auto it = m_ClipCache.find(path); it != m_ClipCache.end()) {
        return it->second;
    }
    std::shared_ptr<eng::AudioClip> clip = QXResourceCache::Load<eng::AudioClip>(path);
    // A failed load is not remembered, so the next request for the path tries again.
    if (clip != nullptr) {
        m_ClipCache.emplace(std::string(path), clip);
    }
    return clip;
}

eng::Ref<eng::AudioSource> QXSoundManager::OtherSource(const eng::Ref<eng::AudioSource>& source) const {
    for (const eng::Ref<eng::AudioSource>& candidate : m_BGMSourceList) {
        if (candidate != source) {
            return candidate;
        }
    }
    return {};
}

// Only the roles change: the old source goes on playing its clip as the sub source. With sources A
// and B and A in front, B becomes the main source and A the sub source; the next call turns them
// back.
void QXSoundManager::SwapSources() {
    eng::Ref<eng::AudioSource> old = m_BGMSource;
    m_BGMSource = OtherSource(old);
    m_BGMSubSource = old;
}

// Starts the piece silent and leaves it to UpdateBGMFade to raise it to the given volume. Asking
// for the clip that is already current changes nothing, not even its volume.
void QXSoundManager::PlayBGM(std::string_view path, float volume) {
    std::shared_ptr<eng::AudioClip> clip = GetClip(path);
    if (m_CurrBGM) {
        if (m_CurrBGM->GetClip() == clip) {
            return;
        }
        // A fade already running gives way at once; the present music fades
        // from where it stands.
        float fadeFrom = m_CurrBGM->GetVolume();
        if (m_FadeOutBGM) {
            if (m_BGMSubSource) {
                m_BGMSubSource->Stop();
            }
            // Music of volume 0.8 that is 0.5 s into a 2 s fade-in stands at 0.2, so its fade-out
            // starts from 0.2 and not from 0.8.
            fadeFrom = m_BGMSource ? m_BGMSource->Volume() : 0.0f;
        }
        // Has to come before both tracks are built: the fading track needs the source it already
        // sounds on, now m_BGMSubSource, and the new track needs the other one.
        SwapSources();
        m_FadeOutBGM.emplace(m_CurrBGM->GetName(), m_CurrBGM->GetClip(), fadeFrom, FadeInOutTime,
                             m_BGMSubSource);
    }
    m_CurrBGM.emplace(std::string(path), std::move(clip), volume, FadeInOutTime, m_BGMSource);
    StartCurrBGM();
}

// Needs m_CurrBGM to be set. A fresh track has a fade volume of 0, which replaces whatever level
// the source had from its last use before Play is called.
void QXSoundManager::StartCurrBGM() {
    if (!m_BGMSource) {
        return;
    }
    m_BGMSource->SetClip(m_CurrBGM->GetClip());
    m_BGMSource->SetVolume(m_CurrBGM->GetFadeVolume());
    m_BGMSource->SetPriority(ms_BGMPriority);
    m_BGMSource->Play();
}

// Each level is computed from the start time and not added up per frame, so the frame rate does
// not change the length of a fade. With volume 0.8 and a 2 s fade, after 0.5 s the old track is at
// (1 - 0.25) * 0.8 = 0.6 and the new one at 0.25 * 0.8 = 0.2.
void QXSoundManager::UpdateBGMFade() {
    const float now = QXTime::GetTime();
    if (m_FadeOutBGM) {
        BGMTrack& track = *m_FadeOutBGM;
        if (now > track.GetStartTime() + track.GetFadeTime()) {
            if (eng::AudioSource* source = track.GetSource()) {
                source->SetVolume(0.0f);
                source->Stop();
            }
            m_FadeOutBGM.reset();
        } else {
            track.SetFadeVolume((1.0f - (now - track.GetStartTime()) / track.GetFadeTime()) *
                                track.GetVolume());
            if (eng::AudioSource* source = track.GetSource()) {
                source->SetVolume(track.GetFadeVolume());
            }
        }
    }
    // Once the fade is done the volume is no longer written here, so a level set through BGMVolume
    // stays.
    if (m_CurrBGM && !m_CurrBGM->GetIsFadeDone()) {
        BGMTrack& track = *m_CurrBGM;
        if (now <= track.GetStartTime() + track.GetFadeTime()) {
            track.SetFadeVolume((now - track.GetStartTime()) / track.GetFadeTime() * track.GetVolume());
        } else {
            track.SetIsFadeDone(true);
            // Lands on the exact target, since the last frame within the fade usually falls a
            // little short of it.
            track.SetFadeVolume(track.GetVolume());
        }
        if (eng::AudioSource* source = track.GetSource()) {
            source->SetVolume(track.GetFadeVolume());
        }
    }
}

// Also empties the optional, so that UpdateBGMFade and the lookups by path no longer see the
// track.
void QXSoundManager::StopTrack(std::optional<BGMTrack>& track) {
    if (track) {
        if (eng::AudioSource* source = track->GetSource()) {
            source->Stop();
        }
        track.reset();
    }
}

void QXSoundManager::StopBGM() {
    StopTrack(m_CurrBGM);
    StopTrack(m_FadeOutBGM);
}

// Stopping the current piece also cuts off the one fading out beneath it, while naming the fading
// piece leaves the current one playing.
void QXSoundManager::StopBGM(std::string_view path) {
    if (m_CurrBGM && m_CurrBGM->GetName() == path) {
        StopTrack(m_FadeOutBGM);
        StopTrack(m_CurrBGM);
    } else if (m_FadeOutBGM && m_FadeOutBGM->GetName() == path) {
        StopTrack(m_FadeOutBGM);
    }
}

// Checks both tracks, since the named piece may already be fading out. The fade clock runs on
// during the pause.
void QXSoundManager::PauseBGM(std::string_view path) {
    for (std::optional<BGMTrack>* track : {&m_CurrBGM, &m_FadeOutBGM}) {
        if (*track && (*track)->GetName() == path && (*track)->GetSource() != nullptr) {
            (*track)->GetSource()->Pause();
        }
    }
}

void QXSoundManager::ResumeBGM(std::string_view path) {
    for (std::optional<BGMTrack>* track : {&m_CurrBGM, &m_FadeOutBGM}) {
        if (*track && (*track)->GetName() == path && (*track)->GetSource() != nullptr) {
            (*track)->GetSource()->UnPause();
        }
    }
}

void QXSoundManager::PauseCurrBGM() {
    if (m_CurrBGM && m_CurrBGM->GetSource() != nullptr) {
        m_CurrBGM->GetSource()->Pause();
    }
}

void QXSoundManager::ResumeCurrBGM() {
    if (m_CurrBGM && m_CurrBGM->GetSource() != nullptr) {
        m_CurrBGM->GetSource()->UnPause();
    }
}

// Keeps the track, so PlayCurrBGM can start it again; StopBGM would forget it.
void QXSoundManager::StopCurrBGM() {
    if (m_CurrBGM && m_CurrBGM->GetSource() != nullptr) {
        m_CurrBGM->GetSource()->Stop();
    }
}

void QXSoundManager::PlayCurrBGM() {
    if (m_CurrBGM && m_CurrBGM->GetSource() != nullptr) {
        m_CurrBGM->GetSource()->Play();
    }
}

// Asks the main source alone, so music that is only fading out does not count.
bool QXSoundManager::IsPlayingBGM() const {
    return m_BGMSource && m_BGMSource->IsPlaying();
}

// Compares names and not pointers, so two separately loaded clips of the same name match.
bool QXSoundManager::IsPlayBGM(const eng::AudioClip* clip) const {
    return m_CurrBGM && clip != nullptr && m_CurrBGM->GetClip() != nullptr &&
           m_CurrBGM->GetClip()->Name() == clip->Name();
}

// Gives the level of the moment, also in the middle of a fade-in. A path that is not current gives
// 0.
float QXSoundManager::GetBGMVolume(std::string_view path) const {
    if (m_CurrBGM && m_CurrBGM->GetName() == path && m_BGMSource) {
        return m_BGMSource->Volume();
    }
    return 0.0f;
}

void QXSoundManager::BGMVolume(std::string_view path, float volume) {
    if (m_CurrBGM && m_CurrBGM->GetName() == path && m_BGMSource) {
        m_BGMSource->SetVolume(volume);
    }
}

// While interface sounds are muted the clip still starts, but at volume 0.
void QXSoundManager::PlayUIOneShot(std::string_view path, float volume) {
    std::shared_ptr<eng::AudioClip> clip = GetClip(path);
    if (clip == nullptr || !m_Audio2DSource) {
        return;
    }
    m_Audio2DSource->SetPriority(ms_UIPriority);
    m_Audio2DSource->PlayOneShot(std::move(clip), volume * MasterUIVolume());
}

void QXSoundManager::StopAudio2DSource() {
    if (m_Audio2DSource) {
        m_Audio2DSource->Stop();
    }
}

// Mutes both sources so that a running cross-fade falls silent as a whole. The fades carry on
// underneath.
void QXSoundManager::SetBGMMute(bool mute) {
    m_BGMMute = mute;
    for (const eng::Ref<eng::AudioSource>& source : m_BGMSourceList) {
        if (source) {
            source->SetMute(mute);
        }
    }
}

// Guards the UID and tells whether it was free; it starts no sound itself. A UID registered at
// 10.0 s is refused until the first Update at 11.0 s or later has removed its entry.
bool QXSoundManager::RegistPlaySound(const QXSoundData* record) {
    if (record == nullptr || m_PlayGuardMap.contains(record->UID)) {
        return false;
    }
    m_PlayGuardMap.emplace(record->UID,
                           std::make_unique<QXSoundPlayDataList>(QXTime::GetTime(), ms_GuardSeconds));
    return true;
}

bool QXSoundManager::IsPlayAble(uint32_t uid) {
    if (auto it = m_PlayGuardMap.find(uid); it != m_PlayGuardMap.end() && it->second == nullptr) {
        m_PlayGuardMap.erase(it);
    }
    return true;
}

bool QXSoundManager::PlayOneShot(std::string_view /*name*/, float /*volume*/) {
    return true;
}

bool QXSoundManager::PlaySound(std::string_view /*name*/, QXAudioPlayer* /*owner*/) {
    return true;
}

// Null when there is neither a listener object nor a main camera, so callers have to check.
eng::Transform* QXSoundManager::ListenerTransform() const {
    if (m_ListenerObject) {
        return &m_ListenerObject->GetTransform();
    }
    eng::Camera* camera = eng::Camera::Main();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

void QXSoundManager::SetFollow(eng::Transform* target) {
    m_FollowTarget = eng::Ref<eng::Object>(target != nullptr ? &target->GetObject() : nullptr);
}

void QXSoundManager::ClearFollow() {
    m_FollowTarget.Reset();
}

// Update does not call this, so the listener moves only when a caller asks for it. With neither a
// target nor a camera it stays where it is.
void QXSoundManager::UpdateListenerPosition() {
    if (!m_ListenerObject) {
        return;
    }
    if (m_FollowTarget) {
        m_ListenerObject->GetTransform().SetPosition(m_FollowTarget->GetTransform().Position());
    } else if (eng::Camera* camera = eng::Camera::Main()) {
        m_ListenerObject->GetTransform().SetPosition(camera->GetTransform().Position());
    }
}

void QXSoundManager::Clear() {
    m_FollowTarget.Reset();
    // Tracks hold their own share of their clips, so emptying the cache does not free a clip they
    // still use.
    m_ClipCache.clear();
    m_PlayGuardMap.clear();
    if (m_ListenerObject) {
        // The listener object is kept across scenes, so a scene change would not remove it.
        eng::DestroyNow(m_ListenerObject.Get());
    }
    m_ListenerObject.Reset();
    m_Listener.Reset();
    m_BGMSource.Reset();
    m_BGMSubSource.Reset();
    m_BGMSourceList.clear();
}
