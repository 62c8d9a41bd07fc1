#pragma once

#include <cstdint>
#include <string>

// One counted click: what the user had then (gold, gems, games played) and the click's name.
struct StatisticsInfos {
    int64_t gold = 0;
    int gems = 0;
    int gameCount = 0;
    std::string name;
};
