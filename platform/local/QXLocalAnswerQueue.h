#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The local service clients' callbacks. The phone's clients call back on a
// later frame, never inside the request, and callers are written for that: a
// queued answer runs on the first frame after the one that queued it, and only
// while its owner still exists.
class QXLocalAnswerQueue : public eng::Component {
public:
    // On the app's queue, made on first use on an object kept across scenes.
    static void Post(std::weak_ptr<const void> owner, std::function<void()> answer);

    void Update() override;

private:
    struct Answer {
        std::int64_t m_PostedFrame = 0;
        std::weak_ptr<const void> m_Owner;
        std::function<void()> m_Run;
    };

    std::vector<Answer> m_Answers;
};
