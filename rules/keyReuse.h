#pragma once
// One key, one message. Every press keys the deck from the key alone, so two messages under one
// key share one keystream, and whoever holds both cyphertexts can take one from the other and
// read both. The watch remembers, for the run of the program, which keys encrypted which
// messages, so that a front end can warn when a key is about to be used for a second one.
//
// It keeps neither a key nor a message, only keyed hashes of them (SipHash-2-4 under a secret
// drawn at start from the system's random source), in memory and nowhere else: a look at the
// watch tells nobody what was typed.
//
// The secret is what stands between the hashes and a guesser: with it, a key can be guessed
// offline by hashing guesses until one matches. So it lives in a page of its own, locked into
// memory where the system allows (mlock, VirtualLock), which keeps it out of swap and so off
// the disk, where the hashes beside it might be found after the program has ended; and it is
// wiped when the watch goes, at exit. It does not protect against whoever can read the running
// program's memory (root, an administrator, a debugger the system lets in): they find the
// secret beside the hashes and can test guesses. Nor against a hibernation image, which holds
// locked memory too. Where locking is refused (a limit of locked memory) it is kept unlocked.

#include "lockedMemory.h"
#include "sipHash.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace textRules {

enum class KeyReuse {
    // The key has encrypted nothing yet in this run.
    firstMessage,
    // The key has encrypted this very message before: the same cyphertext again, nothing new.
    sameMessage,
    // The key has encrypted a different message: the two cyphertexts share their keystream.
    otherMessage,
};

class KeyReuseWatch {
public:
    // A secret of its own from the system's random source.
    KeyReuseWatch();
    explicit KeyReuseWatch(const std::array<std::uint64_t, 2>& secret);
    ~KeyReuseWatch();
    KeyReuseWatch(const KeyReuseWatch&) = delete;
    KeyReuseWatch& operator=(const KeyReuseWatch&) = delete;

    // A key as the watch knows it: its keyed hash, so that a press that both withdraws and
    // notes an encryption hashes its key once.
    struct HashedKey {
        std::uint64_t hash;
    };
    HashedKey hashKey(std::string_view keySymbols) const;

    // Notes that keySymbols (the symbols that key the deck) encrypted messageSymbols (those the
    // cipher took) and says how that stands to what the key encrypted before.
    KeyReuse encrypted(std::string_view keySymbols, std::string_view messageSymbols);
    KeyReuse encrypted(HashedKey key, std::string_view messageSymbols);
    // Forgets that keySymbols encrypted messageSymbols, when that encryption was the first of
    // that message and its cyphertext never left where it was made: it was replaced before it
    // could travel (a message encrypted again with its letters replaced by plain forms).
    void withdraw(std::string_view keySymbols, std::string_view messageSymbols);
    void withdraw(HashedKey key, std::string_view messageSymbols);
    // The last cyphertext left the box it was made in (copied, saved, dragged or selected
    // out): it may travel, so withdraw no longer takes its encryption back.
    void cyphertextLeft();
    // Whether the secret is in locked memory.
    bool secretLocked() const { return memory.locked; }

private:
    // A page of its own, locked where the system allows; before the secret, which lives in it.
    LockedMemory memory;
    std::array<std::uint64_t, 2>* secret;
    // A key's hash and the hashes of the messages it encrypted.
    std::unordered_map<std::uint64_t, std::unordered_set<std::uint64_t>> messagesOfKey;
    // The last encryption that was new to its key, the one withdraw may take back.
    std::uint64_t lastKey = 0;
    std::uint64_t lastMessage = 0;
    bool lastWasNew = false;
};

} // namespace textRules
