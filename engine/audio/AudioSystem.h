#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace eng {

class AudioSource;

// The mixer device and the bookkeeping of every source. Without a device (no
// sound card, or Open not called) nothing is heard, yet sources keep their
// clocks and every start is counted, so tests can see what played.
class AudioSystem {
public:
    struct Played {
        std::string m_Clip;
        float m_Volume = 0.0f;
        bool m_OneShot = false;
    };

    static AudioSystem& Get();

    bool Open();
    void Close();
    bool IsOpen() const { return m_Open; }

    // Advances every playing source by real seconds; ends those past their clip.
    void Update(float seconds);

    void SetListenerPosition(const glm::vec3& position) { m_Listener = position; }
    const glm::vec3& ListenerPosition() const { return m_Listener; }

    uint64_t PlayCount() const { return m_PlayCount; }
    // The most recent starts, oldest first (a bounded history).
    const std::deque<Played>& History() const { return m_History; }
    void ClearHistory();

    // Used by sources.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Record(const std::string& clip, float volume, bool oneShot);
    // A free mixer channel, growing the mixer when all are busy; -1 without a device.
    int FreeChannel();

    static constexpr size_t kHistoryLength = 64;

private:
    AudioSystem() = default;

    bool m_Open = false;
    int m_Channels = 0;
    glm::vec3 m_Listener{0.0f};
    std::vector<AudioSource*> m_Sources;
    uint64_t m_PlayCount = 0;
    std::deque<Played> m_History;
};

} // namespace eng
