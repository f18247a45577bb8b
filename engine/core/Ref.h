#pragma once

#include "engine/core/RefTarget.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace eng {

// A weak handle to an engine-owned object or component. It turns empty the
// moment its target is destroyed, so `if (ref)` is the "does it still exist" test.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target != nullptr ? Life(target) : nullptr) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life != nullptr && m_Life->alive ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        m_Target = nullptr;
        m_Life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static std::shared_ptr<RefTarget::Life> Life(const RefTarget* target) { return target->m_Life; }

    T* m_Target = nullptr;
    std::shared_ptr<RefTarget::Life> m_Life;
};

} // namespace eng
