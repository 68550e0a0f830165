#pragma once
// The seed of a test's random inputs: the one VELDRAMO_SEED gives, to replay a failure, or a
// fresh one. Printed either way, with the line that replays it.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <system_error>

inline unsigned testSeed() {
    unsigned seed = std::random_device{}();
    if (const char* given = std::getenv("VELDRAMO_SEED"); given != nullptr && *given != '\0') {
        const char* end = given + std::strlen(given);
        unsigned parsed = 0;
        const auto [stop, error] = std::from_chars(given, end, parsed);
        // A seed that does not read whole would replay some other run: the test fails
        // rather than quietly drawing a fresh one.
        if (error == std::errc() && stop == end)
            seed = parsed;
        else
            ADD_FAILURE() << "VELDRAMO_SEED='" << given << "' is not a seed (0.."
                          << std::numeric_limits<unsigned>::max() << ")";
    }
    std::cout << "seed " << seed << " (replay with VELDRAMO_SEED=" << seed << ")\n";
    return seed;
}
