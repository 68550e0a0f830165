#include "randomSource.h"

#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on
#elif defined(__EMSCRIPTEN__)
#include <unistd.h>
#else
#include <cerrno>
#include <sys/random.h>
#endif

namespace {

// Told without printf's formatting, which the web page's module would otherwise carry; the
// page has no standard error to read, and its module's abort shows in the browser's console.
[[noreturn]] void randomSourceFailed([[maybe_unused]] const char* what) {
#if !defined(__EMSCRIPTEN__)
    std::fputs("veldramo: the system's random source failed (", stderr);
    std::fputs(what, stderr);
    std::fputs("); nothing can be sealed without it\n", stderr);
#endif
    std::abort();
}

} // namespace

void fillRandom(void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
#if defined(_WIN32)
    // bcrypt.dll is no KnownDLL, so an import of it would be looked for beside the program first,
    // where a planted copy could wait; it is loaded from System32 alone, once.
    using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);
    static const GenRandom genRandom = [] {
        const HMODULE bcrypt = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return bcrypt ? reinterpret_cast<GenRandom>(
                            reinterpret_cast<void (*)()>(GetProcAddress(bcrypt, "BCryptGenRandom")))
                      : nullptr;
    }();
    if (!genRandom)
        randomSourceFailed("BCryptGenRandom");
    // The system's preferred generator; a ULONG per call, so a very large request goes in parts.
    while (size > 0) {
        const ULONG part = size > 0x10000000 ? 0x10000000 : static_cast<ULONG>(size);
        if (genRandom(nullptr, bytes, part, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0)
            randomSourceFailed("BCryptGenRandom");
        bytes += part;
        size -= part;
    }
#elif defined(__EMSCRIPTEN__)
    // getentropy gives at most 256 bytes a call.
    while (size > 0) {
        const std::size_t part = size > 256 ? 256 : size;
        if (getentropy(bytes, part) != 0)
            randomSourceFailed("getentropy");
        bytes += part;
        size -= part;
    }
#else
    // Blocks only until the kernel's pool is first seeded at boot; a signal may cut a call
    // short or make it fail with EINTR, and the rest is asked for again.
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            randomSourceFailed("getrandom");
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
#endif
}
