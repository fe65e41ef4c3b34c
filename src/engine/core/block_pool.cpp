/*
 * Serves small blocks from free lists kept per thread and size class, and sends empty or large
 * requests to the plain heap. Allocate pops a released block of the class or cuts a new one from
 * the current slab, and Release pushes it back. A block carries no record of its size, so Release
 * must be given the size that Allocate was given.
 */
#include "engine/core/block_pool.h"

#include <array>
#include <new>

namespace engine::block_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;  // every block keeps the alignment of new
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    // The link is stored in the freed block itself; the smallest block, 16 bytes, has room for it.
    FreeBlock* next;
};

// One pool per thread, so that no lock is needed; a block freed on another thread simply joins
// that thread's list.
struct Pool {
    std::array<FreeBlock*, kClasses> free{};
    char* slab = nullptr;
    std::size_t slabLeft = 0;

    void* Take(std::size_t cls) {
        if (FreeBlock* b = free[cls]) {
            free[cls] = b->next;
            return b;
        }
        const std::size_t bytes = (cls + 1) * kGrain;
        if (slabLeft < bytes) {
            slab = static_cast<char*>(::operator new(kSlabBytes));
            slabLeft = kSlabBytes;
        }
        void* block = slab;
        slab += bytes;
        slabLeft -= bytes;
        return block;
    }
};

thread_local Pool pool;

// Rounds up to whole grains and counts from 0: 1 to 16 bytes give class 0, 17 give class 1 and
// 1024 give class 63.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    return pool.Take(ClassOf(size));
}

void Release(void* block, std::size_t size) {
    if (!block) return;
    // Must stay the same test as in Allocate, or a heap block would join a free list or a piece of
    // a slab would reach operator delete.
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    const std::size_t cls = ClassOf(size);
    b->next = pool.free[cls];
    pool.free[cls] = b;
}

}  // namespace engine::block_pool
