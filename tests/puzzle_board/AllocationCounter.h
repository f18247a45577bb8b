#pragma once

#include <cstddef>

// Counts heap allocations made through operator new while a scope is open. The
// whole test program's operator new is replaced for it (AllocationCounter.cpp).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;

private:
    std::size_t m_Start;
};
