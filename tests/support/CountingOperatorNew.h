#pragma once

// Replaces every plain form of operator new and delete with counting ones and
// defines AllocationCounter. Include it in exactly one source file of a program:
// the definitions are not inline, as replacement operators must not be.
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_AllocationCount{0};

void* CountedAllocate(std::size_t size) noexcept {
    g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

AllocationCounter::AllocationCounter() : m_Start(g_AllocationCount.load(std::memory_order_relaxed)) {}

std::size_t AllocationCounter::Count() const {
    return g_AllocationCount.load(std::memory_order_relaxed) - m_Start;
}

// The pairs below are matched (new takes from malloc, delete gives back to
// free); g++ cannot see that through the replacement and warns. Every plain
// form is replaced, so that each pointer goes back the way it came, also for
// libraries (the GL driver) that use the nothrow forms.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (void* p = CountedAllocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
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
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
