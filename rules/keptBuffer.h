#pragma once
// A working buffer kept from one decryption to the next in the same thread.

#include <cstddef>
#include <utility>

namespace textRules::mending {

// The working buffers of a decryption, as long as the text, given back for the next decryption
// in the same thread: fresh from the system, every page of them would fault when first touched,
// which for the C library's way with buffers of this size is every decryption and costs as much
// as reading the text. The longest is kept, up to keptBytes; what a buffer of the keystream held
// is wiped before it is kept.
inline constexpr std::size_t keptBytes = std::size_t{1} << 22;

template <typename Buffer> class KeptBuffer {
public:
    Buffer take() {
        Buffer taken = std::move(kept);
        kept = Buffer();
        taken.clear();
        return taken;
    }
    void giveBack(Buffer& buffer) {
        if (buffer.capacity() * sizeof(typename Buffer::value_type) <= keptBytes &&
            buffer.capacity() > kept.capacity())
            kept = std::move(buffer);
    }

private:
    Buffer kept;
};

} // namespace textRules::mending
