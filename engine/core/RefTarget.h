#pragma once

#include <memory>

namespace eng {

// Base of everything the engine owns and game code may observe through a Ref.
// The liveness flag is shared with every Ref so that a handle outliving its
// target sees "gone" instead of a dangling pointer.
class RefTarget {
public:
    RefTarget(const RefTarget&) = delete;
    RefTarget& operator=(const RefTarget&) = delete;

    bool IsAlive() const { return m_Life->alive; }

protected:
    RefTarget() : m_Life(std::make_shared<Life>()) {}
    ~RefTarget() { m_Life->alive = false; }

    void MarkDead() { m_Life->alive = false; }

private:
    template <typename T> friend class Ref;

    struct Life {
        bool alive = true;
    };
    std::shared_ptr<Life> m_Life;
};

} // namespace eng
