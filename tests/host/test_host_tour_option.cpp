#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"

namespace {
bool parse(std::vector<const char*> args, HostOptions& o, std::string& error) {
    args.insert(args.begin(), "dravo");
    return o.parse(static_cast<int>(args.size()), args.data(), error);
}
}  // namespace

// The tour takes no value and leaves the other options as they were; it knows whether the
// hands and rounds were given, as its own defaults stand in for theirs otherwise.
TEST(HostTourOption, OffByDefaultAndNotesTheGivenCounts) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.tour);
    EXPECT_FALSE(o.handsGiven);
    EXPECT_FALSE(o.roundsGiven);
    HostOptions p;
    ASSERT_TRUE(parse({"--tour", "--rounds", "2"}, p, error)) << error;
    EXPECT_TRUE(p.tour);
    EXPECT_FALSE(p.shop);
    EXPECT_FALSE(p.hall);
    EXPECT_FALSE(p.handsGiven);
    EXPECT_TRUE(p.roundsGiven);
    EXPECT_EQ(p.rounds, 2);
    HostOptions q;
    ASSERT_TRUE(parse({"--hands", "2", "--tour"}, q, error)) << error;
    EXPECT_TRUE(q.handsGiven);
    EXPECT_FALSE(q.roundsGiven);
    EXPECT_NE(std::string(HostOptions::usage()).find("--tour"), std::string::npos);
}

// The lobby tour is its own flag: it sets no other visit and no count, and the usage tells it.
TEST(HostTourOption, TheLobbyTourSetsOnlyItself) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.lobbyTour);
    HostOptions p;
    ASSERT_TRUE(parse({"--lobby-tour", "--hands", "1"}, p, error)) << error;
    EXPECT_TRUE(p.lobbyTour);
    EXPECT_FALSE(p.tour);
    EXPECT_FALSE(p.hall);
    EXPECT_FALSE(p.match);
    EXPECT_TRUE(p.handsGiven);
    EXPECT_FALSE(parse({"--lobby-tour=1"}, p, error));
    EXPECT_NE(std::string(HostOptions::usage()).find("--lobby-tour"), std::string::npos);
}
