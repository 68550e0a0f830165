#include "keyCheck.h"

#include "alphabet.h"
#include "unicodeText.h"

namespace textRules {

KeyCheck checkKey(std::u16string_view key) {
    KeyCheck check;
    for (std::size_t index = 0; index < key.size();) {
        const CodePoint point = codePointAt(key, index);
        index += point.units;
        ++check.characters;
        if (!isSymbol(point.value))
            ++check.unused;
    }
    return check;
}

} // namespace textRules
