/*
 * Adjusts glibc's allocator and trims its heap; with another C library both functions do nothing.
 */
#include "host/os/Heap.h"

#include <malloc.h>

namespace plumwick {

void tuneHeap()
{
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Setting a threshold also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, 16 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 16 * MEGABYTE);
#endif
}

void returnFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace plumwick
