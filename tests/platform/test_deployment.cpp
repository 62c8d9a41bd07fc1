/*
 * Checks how a Deployment fills in what the host leaves unset: fixed ports when only a host name
 * is given, and the web server's address for payments. It also checks what describe() may reveal
 * and that current() returns the deployment last given to setCurrent().
 */
#include <gtest/gtest.h>

#include "platform/Deployment.h"

using platform::Deployment;

TEST(Deployment, PortsDefaultToTheFixedServerPorts) {
    Deployment d;
    d.setGame("g.example");
    d.setLobby("l.example");
    d.setWeb("w.example");
    EXPECT_EQ(d.getGamePort(), 45678);
    EXPECT_EQ(d.getLobbyPort(), 59002);
    EXPECT_EQ(d.getWebPort(), 58082);
}

// The pay address follows the web address until setPay, so 8080 becomes 9090, and clearPay brings
// the web host back.
TEST(Deployment, PaymentServerIsTheWebServerUnlessSet) {
    Deployment d;
    d.setWeb("w.example", 8080);
    EXPECT_FALSE(d.hasOwnPay());
    EXPECT_EQ(d.getPayHost(), "w.example");
    EXPECT_EQ(d.getPayPort(), 8080);
    d.setPay("p.example", 9090);
    EXPECT_EQ(d.getPayHost(), "p.example");
    EXPECT_EQ(d.getPayPort(), 9090);
    d.clearPay();
    EXPECT_EQ(d.getPayHost(), "w.example");
}

TEST(Deployment, DescribeNeverShowsTheKey) {
    Deployment d;
    d.setGame("127.0.0.1", 4000);
    d.setLobby("127.0.0.1", 4001);
    d.setWeb("127.0.0.1", 4002);
    EXPECT_EQ(d.describe(),
              "game 127.0.0.1:4000, lobby 127.0.0.1:4001, web 127.0.0.1:4002, pay 127.0.0.1:4002, no key");
    d.setKey("s3cr3t-key");
    // Only the start of the key is searched for, so a description that merely cuts the key short
    // fails too.
    EXPECT_EQ(d.describe().find("s3cr3t"), std::string::npos);
    EXPECT_NE(d.describe().find("key set"), std::string::npos);
}

TEST(Deployment, DescribeLeavesTheFallbackPackageOut) {
    Deployment d;
    d.setGame("127.0.0.1", 4000);
    const std::string before = d.describe();
    d.setFallbackPackage("12345678", "0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(d.getFallbackProduct(), "12345678");
    EXPECT_EQ(d.getFallbackService(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(d.getFallbackInapps(), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(d.describe(), before);
}

TEST(Deployment, CurrentIsWhatTheHostSet) {
    Deployment d;
    d.setGame("g.example", 1);
    d.setKey("k");
    Deployment::setCurrent(d);
    EXPECT_EQ(Deployment::current().getGameHost(), "g.example");
    EXPECT_EQ(Deployment::current().getKey(), "k");
    // The current deployment outlives this test, so a default one replaces it before later tests
    // read it.
    Deployment::setCurrent(Deployment{});
    EXPECT_EQ(Deployment::current().getGameHost(), "");
}
