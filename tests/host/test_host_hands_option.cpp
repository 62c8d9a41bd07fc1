/*
 * Checks how HostOptions::parse reads the --hands count, and that it notes whether --seconds was
 * given at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"

namespace {
bool parseHands(std::vector<const char*> args, HostOptions& o, std::string& error) {
    args.insert(args.begin(), "dravo");
    return o.parse(static_cast<int>(args.size()), args.data(), error);
}
}  // namespace

TEST(HostHandsOption, DefaultAndGiven) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHands({}, o, error));
    EXPECT_EQ(o.hands, HostOptions::kDefaultHands);
    // Tells a default length from one that was asked for, which the value of seconds alone cannot
    // show.
    EXPECT_FALSE(o.secondsGiven);
    HostOptions p;
    ASSERT_TRUE(parseHands({"--hands", "7", "--seconds", "4"}, p, error));
    EXPECT_EQ(p.hands, 7);
    EXPECT_TRUE(p.secondsGiven);
}

TEST(HostHandsOption, BadCounts) {
    // 3.5 must not be read as 3, and 99999999999 is past 2147483647, the top of a 32-bit int.
    for (const char* bad : {"0", "-2", "x", "3.5", "99999999999", ""}) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parseHands({"--hands", bad}, o, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    HostOptions o;
    std::string error;
    // The option is the last argument here, so there is no value to read.
    EXPECT_FALSE(parseHands({"--hands"}, o, error));
}
