/*
 * Hands out zeroed memory, from the system where that works and otherwise from the heap. The flags
 * set on allocation tell freeLocked which calls undo it, so the struct must come back unchanged.
 */
#include "lockedMemory.h"

#include "secureWipe.h"

#include <new>

#if defined(_WIN32)
#include <windows.h>
#elif (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define VELDRAMO_MLOCK 1
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(VELDRAMO_MLOCK)
std::size_t pageSize() {
    const long size = sysconf(_SC_PAGESIZE);
    return static_cast<std::size_t>(size > 0 ? size : 4096);
}
#endif

} // namespace

LockedMemory allocateLocked(std::size_t size) {
    LockedMemory memory;
    memory.size = size;
#if defined(_WIN32)
    memory.data = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (memory.data) {
        memory.page = true;
        // A refused lock still returns the page, with locked false; only a failed allocation falls
        // through to the heap.
        memory.locked = VirtualLock(memory.data, size) != 0;
        return memory;
    }
#elif defined(VELDRAMO_MLOCK)
    void* page = mmap(nullptr, pageSize(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                      -1, 0);
    if (page != MAP_FAILED) {
        memory.data = page;
        memory.page = true;
        memory.locked = mlock(page, size) == 0;
#ifdef MADV_DONTDUMP
        madvise(page, pageSize(), MADV_DONTDUMP);
#endif
        return memory;
    }
#endif
    memory.data = ::operator new(size);
    // Pages from the system arrive zeroed, heap memory does not.
    secureWipe(memory.data, size);
    return memory;
}

void freeLocked(const LockedMemory& memory) {
    if (!memory.data)
        return;
    // Wiped before unlocking, while a locked page still cannot be swapped out.
    secureWipe(memory.data, memory.size);
    if (memory.page) {
#if defined(_WIN32)
        if (memory.locked)
            VirtualUnlock(memory.data, memory.size);
        VirtualFree(memory.data, 0, MEM_RELEASE);
#elif defined(VELDRAMO_MLOCK)
        if (memory.locked)
            munlock(memory.data, memory.size);
        // The same length as in mmap: a 32-byte request also maps a whole page.
        munmap(memory.data, pageSize());
#endif
        return;
    }
    ::operator delete(memory.data);
}
