/*
 * Checks HostOptions::parse for the general options: the values left when nothing is given, a
 * command line that sets several at once, and the lines it must refuse with an error text. Each
 * parse that must succeed starts from a fresh HostOptions, so nothing carries over from an earlier
 * one.
 */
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

TEST(HostOptions, Defaults) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_DOUBLE_EQ(o.seconds, 30.0);
    EXPECT_FALSE(o.fast);
    // An empty path stands for an option that was not given.
    EXPECT_TRUE(o.serversPath.empty());
    EXPECT_TRUE(o.logPath.empty());
    EXPECT_TRUE(o.eventsPath.empty());
    EXPECT_TRUE(o.dataDir.empty());
}

TEST(HostOptions, EveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--servers", "s.json", "--seconds", "2.5", "--fast", "--log", "l.txt", "--events", "e.jsonl",
                       "--data", "/tmp/d"},
                      o, error))
        << error;
    EXPECT_EQ(o.serversPath, "s.json");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.logPath, "l.txt");
    EXPECT_EQ(o.eventsPath, "e.jsonl");
    EXPECT_EQ(o.dataDir, "/tmp/d");
}

TEST(HostOptions, BadCommandLines) {
    // The number must use up its whole text, so 2x fails. nan and inf need refusing on their own
    // account: standard number parsing accepts both, nan compares false with any limit, and inf is
    // above zero. An empty path and a bare word are errors as well.
    const std::vector<std::vector<const char*>> cases = {
        {"--seconds"},        {"--seconds", "0"},  {"--seconds", "-1"},
        {"--seconds", "abc"}, {"--seconds", "2x"}, {"--seconds", "nan"},
        {"--seconds", "inf"}, {"--servers"},       {"--log", ""},
        {"--bogus"},          {"extra"},
    };
    for (const auto& c : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(c, o, error)) << c[0];
        EXPECT_FALSE(error.empty());
    }
}

// --cups takes no value and is off by default; the usage names it.
TEST(HostOptions, CupsVisitFlag) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.cups);
    HostOptions p;
    // The --hands after it still gets its 1, which shows that --cups took no argument.
    ASSERT_TRUE(parse({"--cups", "--hands", "1"}, p, error)) << error;
    EXPECT_TRUE(p.cups);
    EXPECT_EQ(p.hands, 1);
    EXPECT_FALSE(p.slot);
    EXPECT_NE(std::string(HostOptions::usage()).find("--cups"), std::string::npos);
}
