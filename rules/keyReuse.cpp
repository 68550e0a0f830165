#include "keyReuse.h"

#include "randomSource.h"
#include "secureWipe.h"

#include <new>

#if defined(_WIN32)
#include <windows.h>
#elif (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define VELDRAMO_MLOCK 1
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace textRules {

namespace {

// Two hashes under one secret, apart: a key's hash is never a message's.
std::array<std::uint64_t, 2> messageSecret(const std::array<std::uint64_t, 2>& secret) {
    return {secret[0] ^ 0x6d65737361676521ULL, secret[1]};
}

using Secret = std::array<std::uint64_t, 2>;

// One page, so that nothing else shares what is locked; false in locked when the system
// refused to lock it (or has no such thing, as in the web page).
Secret* newLockedSecret(bool& locked) {
    locked = false;
#if defined(_WIN32)
    void* page = VirtualAlloc(nullptr, sizeof(Secret), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (page) {
        locked = VirtualLock(page, sizeof(Secret)) != 0;
        return new (page) Secret{};
    }
#elif defined(VELDRAMO_MLOCK)
    const long pageSize = sysconf(_SC_PAGESIZE);
    void* page = mmap(nullptr, static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096),
                      PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) {
        locked = mlock(page, sizeof(Secret)) == 0;
#ifdef MADV_DONTDUMP
        madvise(page, static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096), MADV_DONTDUMP);
#endif
        return new (page) Secret{};
    }
#endif
    return new Secret{};
}

void deleteLockedSecret(Secret* secret, [[maybe_unused]] bool locked) {
    secureWipe(secret->data(), sizeof(Secret));
#if defined(_WIN32)
    if (locked)
        VirtualUnlock(secret, sizeof(Secret));
    if (VirtualFree(secret, 0, MEM_RELEASE))
        return;
#elif defined(VELDRAMO_MLOCK)
    if (locked)
        munlock(secret, sizeof(Secret));
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (munmap(secret, static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096)) == 0)
        return;
#endif
    delete secret;
}

} // namespace

KeyReuseWatch::KeyReuseWatch() : secret(newLockedSecret(locked)) {
    fillRandom(secret->data(), sizeof *secret);
}

KeyReuseWatch::KeyReuseWatch(const std::array<std::uint64_t, 2>& chosen)
    : secret(newLockedSecret(locked)) {
    *secret = chosen;
}

KeyReuseWatch::~KeyReuseWatch() {
    deleteLockedSecret(secret, locked);
}

void KeyReuseWatch::cyphertextLeft() {
    lastWasNew = false;
}

void KeyReuseWatch::withdraw(std::string_view keySymbols, std::string_view messageSymbols) {
    // Only the very last encryption, and only if it was new: a message that had travelled
    // before stays remembered.
    const std::uint64_t key = sipHash24(*secret, keySymbols);
    const std::uint64_t message = sipHash24(messageSecret(*secret), messageSymbols);
    if (!lastWasNew || key != lastKey || message != lastMessage)
        return;
    lastWasNew = false;
    const auto found = messagesOfKey.find(key);
    if (found == messagesOfKey.end())
        return;
    found->second.erase(message);
    if (found->second.empty())
        messagesOfKey.erase(found);
}

KeyReuse KeyReuseWatch::encrypted(std::string_view keySymbols, std::string_view messageSymbols) {
    std::unordered_set<std::uint64_t>& messages = messagesOfKey[sipHash24(*secret, keySymbols)];
    const bool first = messages.empty();
    const std::uint64_t message = sipHash24(messageSecret(*secret), messageSymbols);
    const bool isNew = messages.insert(message).second;
    lastKey = sipHash24(*secret, keySymbols);
    lastMessage = message;
    lastWasNew = isNew;
    if (first)
        return KeyReuse::firstMessage;
    return isNew ? KeyReuse::otherMessage : KeyReuse::sameMessage;
}

} // namespace textRules
