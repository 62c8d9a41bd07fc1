#pragma once

#include <cstdint>
#include <vector>

// One request to the table server as the game connection frames it: the body
// type word, the command and the data. A request that could not be built
// (bad arguments) has command 0 and must not be sent.
struct TableRequest {
    uint32_t type = 0;
    uint32_t command = 0;
    std::vector<uint8_t> data;

    bool valid() const { return command != 0; }
};
