/*
 * Turns encoded sound bytes into a mixer chunk plus a length in seconds, and makes pitched copies
 * of that chunk on demand. FromFile reads the bytes and hands them to FromMemory, which decodes
 * through SDL_mixer when AudioSystem is open and otherwise only measures a WAV. AudioSystem must
 * therefore be open before a clip is loaded if the clip is to be heard: one loaded earlier has no
 * chunk, and ChunkAt returns null for it. The clip owns its chunks and frees them in its
 * destructor, so callers must stop playback before letting go of it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// Length of a WAV when no device is open to decode it into.
float WavLength(const void* bytes, size_t size) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // The 1 hands the stream to SDL, which closes it even when loading fails, so neither path has
    // to free rw.
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length) == nullptr) {
        return -1.0f;
    }
    SDL_FreeWAV(buffer);
    // Bytes for one sample on every channel: 16-bit mono gives 2, so 44100 bytes at 22050 Hz last
    // 44100 / (2 * 22050) = 1 second. A zero here or in the rate gives length 0 rather than a
    // division by zero, while -1 is kept for data that is not a readable WAV.
    const int frameBytes = (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    return frameBytes > 0 && wavFormat.freq > 0 ? float(length) / float(frameBytes * wavFormat.freq) : 0.0f;
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string& error) {
    const auto bytes = Files::ReadAll(file);
    if (!bytes) {
        error = "cannot read sound file " + file.string();
        return nullptr;
    }
    // The clip is named by the file name without folder or extension, so "sounds/jump.wav" becomes
    // "jump"; this is the name that ends up in the play history.
    auto clip = FromMemory(bytes->data(), bytes->size(), file.stem().string(), error);
    if (!clip) {
        error = file.string() + ": " + error;
    }
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromMemory(const void* bytes, size_t size, std::string name,
                                                 std::string& error) {
    // SDL takes the size as an int, so anything above INT32_MAX is refused before the casts below
    // could turn it negative.
    if (size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        error = "not a sound";
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->m_Name = std::move(name);
    // With a device, data that cannot be decoded is an error and gives null; without one, the clip
    // is still returned.
    if (AudioSystem::Get().IsOpen()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
        clip->m_Chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (clip->m_Chunk == nullptr) {
            error = "cannot decode the sound: ";
            error += Mix_GetError();
            return nullptr;
        }
        int freq = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // The mixer has already converted the samples to the device's format, so the length is
        // worked out from the device's rate and frame size, not the file's. At 44100 Hz in 16-bit
        // stereo a frame is 4 bytes, and 176400 bytes make 1 second.
        const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        clip->m_Length =
            frameBytes > 0 && freq > 0 ? float(clip->m_Chunk->alen) / float(frameBytes * freq) : 0.0f;
        return clip;
    }
    clip->m_Length = WavLength(bytes, size);
    if (clip->m_Length < 0.0f) {
        // Other formats need the decoder, which needs a device: the clip is
        // kept with an unknown (zero) length so the game still runs silently.
        clip->m_Length = 0.0f;
    }
    return clip;
}

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"},
                                         [](const std::filesystem::path& file, std::string& error) {
                                             return std::shared_ptr<AudioClip>(FromFile(file, error));
                                         });
}

AudioClip::~AudioClip() {
    // No chunk is freed twice: m_Pitched holds only resampled copies, because ChunkAt returns
    // m_Chunk itself without storing it.
    for (auto& [key, chunk] : m_Pitched) {
        Mix_FreeChunk(chunk);
    }
    if (m_Chunk != nullptr) {
        Mix_FreeChunk(m_Chunk);
    }
}

Mix_Chunk* AudioClip::ChunkAt(float pitch) {
    if (m_Chunk == nullptr) {
        return nullptr;
    }
    // Pitch is clamped and rounded to whole hundredths, so nearby pitches share one copy and the
    // map holds at most 391 keys, 10 to 400. A pitch of 1.004 becomes 100 and plays the original,
    // while 1.5 becomes 150.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100.0f));
    if (key == 100) {
        return m_Chunk;
    }
    if (auto it = m_Pitched.find(key); it != m_Pitched.end()) {
        return it->second;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) {
        return m_Chunk; // only the usual 16-bit device format is resampled
    }
    // The step comes from the rounded key and not from the raw pitch, so a cached copy is the same
    // whichever pitch asked for it first.
    const float step = float(key) / 100.0f;
    const auto* src = reinterpret_cast<const int16_t*>(m_Chunk->abuf);
    const size_t frames = m_Chunk->alen / (sizeof(int16_t) * channels);
    // A higher pitch reads the source faster and gives fewer frames: 1000 frames at step 2 become
    // 500.
    const auto outFrames = static_cast<size_t>(double(frames) / step);
    // SDL_malloc is needed because the mixer later releases this block with SDL_free. At least one
    // frame is requested, so that an empty result is not mistaken for a failed allocation.
    auto* out =
        static_cast<int16_t*>(SDL_malloc(std::max<size_t>(outFrames, 1) * sizeof(int16_t) * channels));
    if (out == nullptr) {
        return m_Chunk;
    }
    for (size_t f = 0; f < outFrames; ++f) {
        // Linear interpolation between two source frames: at step 1.5, output frame 3 reads
        // position 4.5, halfway between frames 4 and 5.
        const double pos = double(f) * step;
        const auto i = static_cast<size_t>(pos);
        const double t = pos - double(i);
        // The last frame has no successor, so it is blended with itself instead of reading past
        // the buffer.
        const size_t j = std::min(i + 1, frames - 1);
        for (int c = 0; c < channels; ++c) {
            const double a = src[i * channels + c];
            const double b = src[j * channels + c];
            out[f * channels + c] = static_cast<int16_t>(a + (b - a) * t);
        }
    }
    // This call wraps the buffer without copying it, so out must stay allocated as long as the
    // chunk lives and is freed by hand only if wrapping fails.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out),
                                         static_cast<Uint32>(outFrames * sizeof(int16_t) * channels));
    if (chunk == nullptr) {
        SDL_free(out);
        return m_Chunk;
    }
    chunk->allocated = 1; // the mixer frees the samples with the chunk
    m_Pitched.emplace(key, chunk);
    return chunk;
}

} // namespace eng
