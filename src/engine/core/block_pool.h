#pragma once
// Free lists of small blocks for the scene's objects and components. A sub-region step builds
// and removes thousands of both at once; from malloc each costs a trip through its bins (its
// per-thread cache holds only a few blocks per size), from here a pointer pop. Blocks are kept
// for reuse and never handed back, so the memory stays at the tower's high-water mark.
// Sanitizer builds use the plain heap, so that a use after free is still caught.
#include <cstddef>

namespace engine::block_pool {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size);

// For std::allocate_shared and containers of small pieces.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace engine::block_pool
