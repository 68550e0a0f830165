#include "keyReuse.h"

#include "lockedMemory.h"
#include "randomSource.h"
#include "secureWipe.h"

#include <new>

namespace textRules {

namespace {

using Secret = std::array<std::uint64_t, 2>;

// A message's hash, under a secret set apart from the keys' one, so that a key's hash is never
// a message's. The derived secret is wiped as the watch's own is.
std::uint64_t messageHash(const Secret& secret, std::string_view messageSymbols) {
    Secret derived{secret[0] ^ 0x6d65737361676521ULL, secret[1]};
    const std::uint64_t hash = sipHash24(derived, messageSymbols);
    secureWipe(derived.data(), sizeof derived);
    return hash;
}

} // namespace

KeyReuseWatch::KeyReuseWatch() : KeyReuseWatch(std::array<std::uint64_t, 2>{}) {
    fillRandom(secret->data(), sizeof *secret);
}

KeyReuseWatch::KeyReuseWatch(const std::array<std::uint64_t, 2>& chosen)
    : memory(allocateLocked(sizeof(Secret))), secret(new (memory.data) Secret(chosen)) {}

KeyReuseWatch::~KeyReuseWatch() {
    freeLocked(memory);
}

void KeyReuseWatch::cyphertextLeft() {
    lastWasNew = false;
}

KeyReuseWatch::HashedKey KeyReuseWatch::hashKey(std::string_view keySymbols) const {
    return {sipHash24(*secret, keySymbols)};
}

void KeyReuseWatch::withdraw(std::string_view keySymbols, std::string_view messageSymbols) {
    withdraw(hashKey(keySymbols), messageSymbols);
}

void KeyReuseWatch::withdraw(HashedKey hashedKey, std::string_view messageSymbols) {
    // Only the very last encryption, and only if it was new: a message that had travelled
    // before stays remembered.
    const std::uint64_t key = hashedKey.hash;
    const std::uint64_t message = messageHash(*secret, messageSymbols);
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
    return encrypted(hashKey(keySymbols), messageSymbols);
}

KeyReuse KeyReuseWatch::encrypted(HashedKey key, std::string_view messageSymbols) {
    std::unordered_set<std::uint64_t>& messages = messagesOfKey[key.hash];
    const bool first = messages.empty();
    const std::uint64_t message = messageHash(*secret, messageSymbols);
    const bool isNew = messages.insert(message).second;
    lastKey = key.hash;
    lastMessage = message;
    lastWasNew = isNew;
    if (first)
        return KeyReuse::firstMessage;
    return isNew ? KeyReuse::otherMessage : KeyReuse::sameMessage;
}

} // namespace textRules
