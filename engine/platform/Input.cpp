/*
 * Gathers touches and keys from SDL events and direct calls in one queue and turns them into
 * per-frame state. HandleEvent translates an event and queues it; BeginFrame later moves the queue
 * into the lists that the queries read. Queued input stays invisible until then, so code running
 * within a frame sees one steady state. A finger or key that changes twice in quick succession has
 * the second change held back, so a fast tap still shows both press and release.
 */
#include "engine/platform/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

namespace eng {

Input& Input::Get() {
    static Input input;
    return input;
}

// Drops waiting input along with the current state. The finger table goes too, so touch ids start
// again from 1.
void Input::Reset() {
    m_Queue.clear();
    m_Touches.clear();
    m_Held.clear();
    m_Down.clear();
    m_Up.clear();
    m_Fingers.clear();
    m_MousePressed = false;
}

// Used both when a key is queued and when one is asked for, so the two match whatever the letter
// case.
std::string Input::Canonical(std::string_view name) {
    std::string key(name);
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (key == "escape" || key == "ac back") {
        key = kBack;
    }
    return key;
}

void Input::QueueTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    Pending p;
    p.m_FingerId = fingerId;
    p.m_Position = position;
    p.m_Phase = phase;
    m_Queue.push_back(std::move(p));
}

void Input::QueueKey(std::string_view name, bool down) {
    Pending p;
    p.m_IsKey = true;
    p.m_Key = Canonical(name);
    p.m_Down = down;
    m_Queue.push_back(std::move(p));
}

// The pointer leads into the touch list, so it must not be kept past the next BeginFrame or Reset.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : m_Touches) {
        if (t.m_FingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

// False means the event must wait for the next frame; true means it is used up, even if it had no
// effect. `changed` holds the fingers already altered in this frame.
bool Input::ApplyTouch(const Pending& p, std::vector<int>& changed) {
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(),
                           [&](const Touch& t) { return t.m_FingerId == p.m_FingerId; });
    const bool already = std::find(changed.begin(), changed.end(), p.m_FingerId) != changed.end();
    if (p.m_Phase == TouchPhase::Began) {
        if (it != m_Touches.end()) {
            if (already) {
                // A finger lifted in this frame is still listed as Ended. Its new press waits, or
                // the release would turn into a move and be lost.
                return false;
            }
            // A press while the finger is still down: treat it as a move there.
            it->m_DeltaPosition = p.m_Position - it->m_Position;
            it->m_Position = p.m_Position;
            it->m_Phase = TouchPhase::Moved;
        } else {
            m_Touches.push_back({p.m_FingerId, p.m_Position, {0.0f, 0.0f}, TouchPhase::Began});
        }
        changed.push_back(p.m_FingerId);
        return true;
    }
    if (it == m_Touches.end()) {
        return true; // a move or release of a finger that never pressed is dropped
    }
    if (p.m_Phase == TouchPhase::Moved) {
        // Several moves in one frame merge, unless the finger just pressed.
        if (already && it->m_Phase != TouchPhase::Moved) {
            // A move right after a press waits as well, since it would overwrite the Began phase
            // before anyone saw it.
            return false;
        }
        // Deltas add up over merged moves: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
        it->m_DeltaPosition += p.m_Position - it->m_Position;
        it->m_Position = p.m_Position;
        it->m_Phase = TouchPhase::Moved;
    } else {
        // A release waits behind a press or move of the same frame, so a quick tap reads as Began
        // in one frame and Ended in the next.
        if (already) {
            return false;
        }
        it->m_DeltaPosition = p.m_Position - it->m_Position;
        it->m_Position = p.m_Position;
        it->m_Phase = p.m_Phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    // A merged move finds its finger already listed, so it is not added twice.
    if (!already) {
        changed.push_back(p.m_FingerId);
    }
    return true;
}

// Follows the same rule as ApplyTouch: one change per key and frame, with false meaning "wait".
// Repeats and releases of keys not held are used up without entering `changed`, so a release can
// still follow a repeat in the same frame.
bool Input::ApplyKey(const Pending& p, std::vector<std::string>& changed) {
    if (std::find(changed.begin(), changed.end(), p.m_Key) != changed.end()) {
        return false;
    }
    const auto held = std::find(m_Held.begin(), m_Held.end(), p.m_Key);
    if (p.m_Down) {
        if (held != m_Held.end()) {
            return true; // key repeat
        }
        m_Held.push_back(p.m_Key);
        m_Down.push_back(p.m_Key);
    } else {
        if (held == m_Held.end()) {
            return true;
        }
        m_Held.erase(held);
        m_Up.push_back(p.m_Key);
    }
    changed.push_back(p.m_Key);
    return true;
}

void Input::BeginFrame() {
    // Finished touches have been visible for one frame and go before new events apply, so a new
    // press of the same finger begins afresh.
    std::erase_if(m_Touches, [](const Touch& t) {
        return t.m_Phase == TouchPhase::Ended || t.m_Phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_Touches) {
        t.m_Phase = TouchPhase::Stationary;
        t.m_DeltaPosition = {0.0f, 0.0f};
    }
    m_Down.clear();
    m_Up.clear();
    m_TouchedScratch.clear();
    m_KeyedScratch.clear();
    // Events apply in order; the first that would be a second change of the
    // same finger or key waits, with everything after it, for the next frame.
    std::size_t applied = 0;
    // With A down, A up, B down queued, this frame takes A down. A up and B down both apply in the
    // next, so their order is kept.
    while (applied < m_Queue.size()) {
        const Pending& p = m_Queue[applied];
        if (!(p.m_IsKey ? ApplyKey(p, m_KeyedScratch) : ApplyTouch(p, m_TouchedScratch))) {
            break;
        }
        ++applied;
    }
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool Input::GetKey(std::string_view name) const {
    const std::string key = Canonical(name);
    // A key released in this frame still counts as held, so GetKey and GetKeyUp are both true in
    // that frame.
    return std::find(m_Held.begin(), m_Held.end(), key) != m_Held.end() ||
           std::find(m_Up.begin(), m_Up.end(), key) != m_Up.end();
}

bool Input::GetKeyDown(std::string_view name) const {
    const std::string key = Canonical(name);
    return std::find(m_Down.begin(), m_Down.end(), key) != m_Down.end();
}

bool Input::GetKeyUp(std::string_view name) const {
    const std::string key = Canonical(name);
    return std::find(m_Up.begin(), m_Up.end(), key) != m_Up.end();
}

// Maps SDL's finger ids to small numbers. Without `allocate` an unknown finger gives -1, and
// HandleEvent then ignores its motion or release.
int Input::FingerFor(long long sdlFinger, bool allocate) {
    for (const auto& [id, finger] : m_Fingers) {
        if (id == sdlFinger) {
            return finger;
        }
    }
    if (!allocate) {
        return -1;
    }
    // The lowest id not in use; 0 belongs to the mouse.
    int finger = 1;
    // With 1 and 3 in use, a new finger gets 2.
    while (
        std::any_of(m_Fingers.begin(), m_Fingers.end(), [&](const auto& f) { return f.second == finger; })) {
        ++finger;
    }
    m_Fingers.emplace_back(sdlFinger, finger);
    return finger;
}

void Input::HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth,
                        int drawableHeight) {
    // Window positions are scaled to render pixels and flipped, since SDL counts y from the top.
    // For a 360x640 window drawn at 720x1280, a click at y 100 becomes 1280 - 200 = 1080. A window
    // side of 0 gives a scale of 1 instead of a division by zero.
    const float sx = windowWidth > 0 ? float(drawableWidth) / float(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? float(drawableHeight) / float(windowHeight) : 1.0f;
    auto fromWindow = [&](int x, int y) {
        return glm::vec2(float(x) * sx, float(drawableHeight) - float(y) * sy);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id; taking them would count each
        // touch twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        m_Mouse = fromWindow(event.button.x, event.button.y);
        m_MousePressed = event.type == SDL_MOUSEBUTTONDOWN;
        QueueTouch(kMouseFinger, m_Mouse, m_MousePressed ? TouchPhase::Began : TouchPhase::Ended);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        m_Mouse = fromWindow(event.motion.x, event.motion.y);
        // Without the button held, motion updates the mouse position but makes no touch.
        if (m_MousePressed) {
            QueueTouch(kMouseFinger, m_Mouse, TouchPhase::Moved);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so they scale straight to render
        // pixels: y 0.25 of 1280 becomes 960 after the flip.
        const glm::vec2 pos(event.tfinger.x * float(drawableWidth),
                            (1.0f - event.tfinger.y) * float(drawableHeight));
        const int finger =
            FingerFor(static_cast<long long>(event.tfinger.fingerId), event.type == SDL_FINGERDOWN);
        if (finger < 0) {
            break;
        }
        TouchPhase phase = TouchPhase::Moved;
        if (event.type == SDL_FINGERDOWN) {
            phase = TouchPhase::Began;
        } else if (event.type == SDL_FINGERUP) {
            phase = TouchPhase::Ended;
            // The number is free again at once, even while the release is still queued. A new
            // finger may take it, and ApplyTouch then holds the new press back until the release
            // has been seen.
            std::erase_if(m_Fingers, [&](const auto& f) { return f.second == finger; });
        }
        QueueTouch(finger, pos, phase);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL returns an empty name for keys it does not know, and those are skipped.
        if (const char* name = SDL_GetKeyName(event.key.keysym.sym); name != nullptr && *name != '\0') {
            QueueKey(name, event.type == SDL_KEYDOWN);
        }
        break;
    default:
        break;
    }
}

} // namespace eng
