/*
 * Replaces the global operator new and delete so that allocations raise one atomic counter. An
 * AllocationCounter notes the total when built and reports the difference, so the total is never
 * reset and counters may overlap. Allocations from other threads are included.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_Allocations{0};

void* Allocate(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so zero bytes become one.
    if (void* p = std::malloc(size > 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

AllocationCounter::AllocationCounter() : m_Start(g_Allocations.load()) {}

AllocationCounter::~AllocationCounter() = default;

std::size_t AllocationCounter::Count() const {
    return g_Allocations.load() - m_Start;
}
