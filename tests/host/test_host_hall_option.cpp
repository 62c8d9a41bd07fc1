/*
 * Runs HostOptions::parse on made-up command lines to check the --hall, --rounds and
 * --short-result options, both their defaults and what is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"

namespace {
// The program name goes in front because parse takes argv as main gets it; args is a copy, so the
// caller's list is unchanged.
bool parse(std::vector<const char*> args, HostOptions& o, std::string& error) {
    args.insert(args.begin(), "dravo");
    return o.parse(static_cast<int>(args.size()), args.data(), error);
}
}  // namespace

TEST(HostHallOption, DefaultAndGiven) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.hall);
    EXPECT_EQ(o.rounds, HostOptions::kDefaultRounds);
    HostOptions p;
    ASSERT_TRUE(parse({"--hall", "--rounds", "5"}, p, error)) << error;
    EXPECT_TRUE(p.hall);
    EXPECT_EQ(p.rounds, 5);
    EXPECT_EQ(p.hands, HostOptions::kDefaultHands);
}

TEST(HostHallOption, BadRounds) {
    // A count must be a whole number of at least 1; an empty value is refused too, and the error
    // text must say something.
    for (const char* bad : {"0", "-1", "two", ""}) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse({"--hall", "--rounds", bad}, o, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(HostShortResultOption, OffByDefaultAndTakesNoValue) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--hall"}, o, error));
    EXPECT_FALSE(o.shortResult);
    HostOptions p;
    // Had --short-result taken a value, it would have swallowed --rounds and the 4 would not have
    // arrived.
    ASSERT_TRUE(parse({"--hall", "--short-result", "--rounds", "4"}, p, error)) << error;
    EXPECT_TRUE(p.shortResult);
    EXPECT_EQ(p.rounds, 4);
    EXPECT_NE(std::string(HostOptions::usage()).find("--short-result"), std::string::npos);
}
