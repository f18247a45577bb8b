#pragma once

#include "engine/platform/Touch.h"

#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace eng {

// The frame's touches and keys. Window events and the input script both feed
// one queue; each frame takes from it at most one change per finger and per
// key, so a tap that begins and ends between two frames is still seen as a
// press on one frame and a release on the next.
class Input {
public:
    static Input& Get();

    // Moves the queue into this frame's state; called once at the start of a frame.
    void BeginFrame();
    void Reset();

    // Window events; `drawableWidth`/`drawableHeight` convert window points to pixels.
    void HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth,
                     int drawableHeight);
    // Raw feeds, in drawable pixels with a bottom-left origin.
    void QueueTouch(int fingerId, glm::vec2 position, TouchPhase phase);
    // Key names are lower case ("escape", "space", "a", "f1"); "back" is the
    // back key, which is Escape on a desktop.
    void QueueKey(std::string_view name, bool down);

    const std::vector<Touch>& Touches() const { return m_Touches; }
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    const Touch* FindTouch(int fingerId) const;
    glm::vec2 MousePosition() const { return m_Mouse; }

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool BackKeyDown() const { return GetKeyDown(kBack); }
    bool BackKeyUp() const { return GetKeyUp(kBack); }

    static constexpr std::string_view kBack = "back";
    static constexpr int kMouseFinger = 0;

private:
    struct Pending {
        bool m_IsKey = false;
        int m_FingerId = 0;
        glm::vec2 m_Position{0.0f};
        TouchPhase m_Phase = TouchPhase::Began;
        std::string m_Key;
        bool m_Down = false;
    };

    Input() = default;
    static std::string Canonical(std::string_view name);
    int FingerFor(long long sdlFinger, bool allocate);
    bool ApplyTouch(const Pending& p, std::vector<int>& changed);
    bool ApplyKey(const Pending& p, std::vector<std::string>& changed);

    // Kept with their capacity, so that a frame of touches allocates nothing once warm.
    std::vector<Pending> m_Queue;
    std::vector<int> m_TouchedScratch;
    std::vector<std::string> m_KeyedScratch;
    std::vector<Touch> m_Touches;
    std::vector<std::string> m_Held;
    std::vector<std::string> m_Down;
    std::vector<std::string> m_Up;
    std::vector<std::pair<long long, int>> m_Fingers;
    glm::vec2 m_Mouse{0.0f};
    bool m_MousePressed = false;
};

} // namespace eng
