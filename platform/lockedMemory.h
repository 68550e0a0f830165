#pragma once
// Memory for a long-lived secret that the system keeps out of swap and out of core dumps where
// it allows: a page of its own, locked (mlock, VirtualLock), so that nothing else shares what is
// locked. Where locking is refused (a limit of locked memory) or the system has no such thing
// (the web page), the memory is ordinary and says so.

#include <cstddef>

struct LockedMemory {
    void* data = nullptr;
    std::size_t size = 0;
    // Whether the system locked it.
    bool locked = false;
    // Whether it is a page of its own from the system rather than from the heap.
    bool page = false;
};

// Zeroed memory of size bytes (no more than a page), locked where the system allows.
LockedMemory allocateLocked(std::size_t size);
// Wipes the memory and gives it back.
void freeLocked(const LockedMemory& memory);
