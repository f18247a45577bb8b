#pragma once

#include <cstddef>

// Counts the heap allocations made through operator new while it lives. The
// program replaces operator new for it by including
// tests/support/CountingOperatorNew.h in exactly one of its source files.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;

private:
    std::size_t m_Start;
};
