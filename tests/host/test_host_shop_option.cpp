/*
 * Checks that --shop is off unless given and is named in the usage.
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

TEST(HostShopOption, OffByDefaultAndTakesNoValue) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.shop);
    HostOptions p;
    // If --shop took a value it would eat --hands, and the count of 2 would be lost.
    ASSERT_TRUE(parse({"--shop", "--hands", "2"}, p, error)) << error;
    EXPECT_TRUE(p.shop);
    EXPECT_EQ(p.hands, 2);
    EXPECT_NE(std::string(HostOptions::usage()).find("--shop"), std::string::npos);
}
