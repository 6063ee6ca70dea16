#pragma once
#include <atomic>
#include <cstdint>

// Counts the program's heap allocations, so a bench can print how many a steady frame makes.
class AllocationCounter {
public:
    static std::uint64_t count() { return counter().load(std::memory_order_relaxed); }
    static std::atomic<std::uint64_t>& counter() {
        static std::atomic<std::uint64_t> n{0};
        return n;
    }
};
