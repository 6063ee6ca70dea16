// The global allocation functions, counting: every bench links this, so a steady frame's count can print.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Replaces the global new and delete: each new adds one to the shared counter, then takes memory
// from malloc or aligned_alloc, and each delete passes it to free. Frees are not counted, so
// callers compare two readings.
void* Allocate(std::size_t size) {
    AllocationCounter::counter().fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    AllocationCounter::counter().fetch_add(1, std::memory_order_relaxed);
    std::size_t a = std::size_t(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc may require: 100 bytes
    // at 64 become 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
