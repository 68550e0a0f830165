#pragma once
// What a row of a notice's table test holds the rules' notice to: the parts it says in their
// order, whether it warns and speaks of the key, and the places it highlights.

#include "textScan.h"

#include <gtest/gtest.h>

#include <vector>

inline void expectPlaces(const std::vector<textRules::TextPlace>& places,
                         const std::vector<textRules::TextPlace>& expected) {
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(places[index].start, expected[index].start) << index;
        EXPECT_EQ(places[index].length, expected[index].length) << index;
    }
}

template <class Notice, class Row> void expectSaid(const Notice& notice, const Row& row) {
    EXPECT_EQ(notice.parts(), row.parts);
    EXPECT_EQ(notice.warning, row.warning);
    EXPECT_EQ(notice.aboutKey, row.aboutKey);
    for (const auto part : row.parts)
        EXPECT_TRUE(notice.says(part));
}
