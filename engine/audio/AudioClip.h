#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

// A sound decoded into the device's format (WAV or OGG). Without an audio
// device the clip still knows its name and length, so silent runs can count
// and time what would have played.
class AudioClip {
public:
    static std::unique_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<AudioClip> FromMemory(const void* bytes, size_t size, std::string name,
                                                 std::string& error);
    // Teaches eng::Resources to load clips (".wav", ".ogg") by path.
    static void RegisterLoader();
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    // The samples played at a pitch: 1 is the clip itself, others are made by
    // resampling once and kept. Null without a device.
    Mix_Chunk* ChunkAt(float pitch);

private:
    AudioClip() = default;

    std::string m_Name;
    float m_Length = 0.0f;
    Mix_Chunk* m_Chunk = nullptr;
    std::map<int, Mix_Chunk*> m_Pitched;
};

} // namespace eng
