/*
 * Builds the candidate edits that the mender's searches try at each place: one fixed list for
 * anywhere and one made for a given site. An edit's prior is subtracted from the score of the text
 * read after it, so a higher prior needs better evidence.
 */
#include "mendEdits.h"

#include "mendingTuning.h"

namespace textRules::mending {

static std::vector<Edit> anywhereEdits() {
    std::vector<Edit> edits;
    for (std::size_t count = 1; count <= 3; ++count) {
        // Each further symbol adds 2 * bit: three lost or extra ones cost anywherePrior + 4 * bit.
        const int prior = anywherePrior + static_cast<int>(count - 1) * 2 * bit;
        edits.push_back(Edit{}.add({MendKind::lostCharacter, 0, {}, count}));
        edits.back().prior = prior;
        edits.push_back(Edit{}.add({MendKind::extraCharacter, count, {}, 0}));
        edits.back().prior = prior;
    }
    return edits;
}

const std::vector<Edit>& editsAnywhere() {
    static const std::vector<Edit> edits = anywhereEdits();
    return edits;
}

std::vector<Edit> siteEdits(const Site& site) {
    std::vector<Edit> edits;
    auto push = [&edits](Edit edit, int prior, bool atSite) {
        edit.prior = prior;
        edit.atSite = atSite;
        edits.push_back(edit);
    };
    // The steps keep views into this literal, which outlives the call; its length caps the spaces
    // put back at three.
    constexpr std::string_view spaces = "   ";
    switch (site.kind) {
    case SiteKind::start:
        for (std::size_t count = 1; count <= 3; ++count)
            push(Edit{}.add({MendKind::trimmedSpace, 0, spaces.substr(0, count), 0}),
                 sitePrior * static_cast<int>(count), false);
        if (site.quote > 0)
            push(Edit{}.add({MendKind::replyQuote, site.quote, {}, 0}), sitePrior, false);
        break;
    case SiteKind::lineBreak:
        // The first pass leaves any quote in place, the second takes it out. With a quote of 2, a
        // break not laid out gives 3 + 4 = 7 edits, a laid-out one just the quote's removal.
        for (std::size_t quote : {std::size_t{0}, site.quote}) {
            for (std::size_t count = 0; count <= (site.laidOut ? 0 : 3); ++count) {
                if (count == 0 && quote == 0)
                    continue;
                Edit edit;
                if (count > 0)
                    edit.add({count == 1 ? MendKind::wrappedSpace : MendKind::trimmedSpace, 0,
                              spaces.substr(0, count), 0});
                if (quote > 0)
                    edit.add({MendKind::replyQuote, quote, {}, 0});
                // A quote adds no cost to the spaces beside it, and alone costs as much as one
                // space.
                push(edit, sitePrior * static_cast<int>(std::max<std::size_t>(count, 1)), false);
            }
            if (site.quote == 0)
                break;
        }
        break;
    case SiteKind::stripped:
        break;
    case SiteKind::foreign:
        // The usual reading is already among the given symbols, so each alternative skips those
        // and inserts its own.
        for (const std::string_view other : site.others)
            push(Edit{}.add({MendKind::typographic, site.replaced, other, 0}), sitePrior, true);
        if (site.replaced > 0)
            push(Edit{}.add({MendKind::extraCharacter, site.replaced, {}, 0}), 2 * sitePrior, true);
        push(Edit{}.add({MendKind::changedCharacter, site.replaced, {}, 1}), 2 * sitePrior, true);
        break;
    }
    return edits;
}

} // namespace textRules::mending
