#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reply 410: the winner codes of past rounds, oldest first.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_History {
    static constexpr size_t kSize = 1;  // the count; the codes follow

    std::vector<uint8_t> winners;  // count at 0, then count codes from 1

    // Reads the count and its codes; false (out untouched) when fewer codes
    // arrived than the count says.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_History& out);
};
