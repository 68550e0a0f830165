#pragma once
// The edits the mender tries: what a bad copy does anywhere, and what mail and chat do at a
// site, each with what it costs before it is weighed.

#include "boxReading.h"
#include "mending.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace textRules::mending {

// One part of an edit: symbols left out, symbols put back that are known (a space eaten by a
// wrap, the symbols a typographic character replaced), symbols put back that are lost.
struct Step {
    MendKind kind;
    std::size_t skip = 0;
    std::string_view insert;
    std::size_t lost = 0;
};

struct Edit {
    std::array<Step, 2> steps;
    std::size_t stepCount = 0;
    int prior = 0;
    // The mend's place in the cyphertext is the site's (a typographic character, a line break)
    // rather than that of the symbols it touches.
    bool atSite = false;

    Edit& add(Step step) {
        steps[stepCount++] = step;
        return *this;
    }
};

// Symbols lost or added anywhere, one to three of them.
const std::vector<Edit>& editsAnywhere();

// What mail, chat or a word processor may have done at the site.
std::vector<Edit> siteEdits(const Site& site);

} // namespace textRules::mending
