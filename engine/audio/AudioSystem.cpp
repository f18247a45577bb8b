/*
 * Opens and closes the mixer, drives the clocks of all registered sources and hands out mixer
 * channels. Sources register themselves on construction and unregister on destruction, so the raw
 * pointers in the list stay valid without being owned. Update passes elapsed time to each source,
 * which calls back here for channels and history when it starts a sound.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace eng {
namespace {

constexpr int kInitialChannels = 32;

} // namespace

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

bool AudioSystem::Open() {
    if (m_Open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::string line = "no audio device, the game stays silent: ";
        line += SDL_GetError();
        Log::Warning(line);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Signed 16-bit in native byte order is also the one format AudioClip::ChunkAt resamples.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string line = "no audio device, the game stays silent: ";
        line += Mix_GetError();
        Log::Warning(line);
        // Undoes the subsystem start above, so a failed Open leaves nothing running and can be
        // tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_Channels = Mix_AllocateChannels(kInitialChannels);
    m_Open = true;
    return true;
}

void AudioSystem::Close() {
    if (!m_Open) {
        return;
    }
    // Sources must let go of their channel numbers before the mixer closes. Stop does not touch
    // m_Sources, so the loop stays valid.
    for (AudioSource* source : m_Sources) {
        source->Stop();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Open = false;
    m_Channels = 0;
}

void AudioSystem::Update(float seconds) {
    for (AudioSource* source : m_Sources) {
        source->Advance(seconds);
    }
}

void AudioSystem::ClearHistory() {
    m_History.clear();
    m_PlayCount = 0;
}

void AudioSystem::Register(AudioSource* source) {
    m_Sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(m_Sources, source);
}

void AudioSystem::Record(const std::string& clip, float volume, bool oneShot) {
    ++m_PlayCount;
    m_History.push_back({clip, volume, oneShot});
    if (m_History.size() > kHistoryLength) {
        m_History.pop_front();
    }
}

int AudioSystem::FreeChannel() {
    if (!m_Open) {
        return -1;
    }
    for (int channel = 0; channel < m_Channels; ++channel) {
        if (Mix_Playing(channel) == 0 && Mix_Paused(channel) == 0) {
            // An idle channel may still be held by a source whose clock has not run out. Reusing
            // it would let that source later halt or change the volume of someone else's sound.
            bool claimed = false;
            for (const AudioSource* source : m_Sources) {
                claimed = claimed || source->UsesChannel(channel);
            }
            if (!claimed) {
                return channel;
            }
        }
    }
    // Growing keeps the existing channels, so the first new index is the old count: 32 becomes 64
    // and channel 32 is returned. If the mixer did not grow, the result is -1 and the sound goes
    // unheard.
    const int first = m_Channels;
    m_Channels = Mix_AllocateChannels(m_Channels * 2);
    return first < m_Channels ? first : -1;
}

} // namespace eng
