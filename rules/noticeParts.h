#pragma once
// The parts a press's notice says, one bit each in the order of their enumeration (Part, whose
// last value is count - 1), which is the order they are said in.

#include <cstdint>
#include <vector>

namespace textRules {

template <class Part, int count> struct NoticeParts {
    static_assert(count <= 32, "one bit a part");

    std::uint32_t said = 0;

    bool says(Part part) const { return (said >> static_cast<int>(part)) & 1U; }
    // The parts said, in the order they are said.
    std::vector<Part> parts() const {
        std::vector<Part> listed;
        for (int part = 0; part < count; ++part)
            if (says(static_cast<Part>(part)))
                listed.push_back(static_cast<Part>(part));
        return listed;
    }
    void sayIf(bool applies, Part part) {
        if (applies)
            said |= 1U << static_cast<int>(part);
    }
};

} // namespace textRules
