/*
 * Checks how ServersFile turns a small JSON text into a Deployment: the endpoint syntax, the
 * default ports, the optional fallback object and the refusals. The tests go through the local
 * parse() helper, which reports success and passes on the Deployment or the error text, except
 * that the endpoint test calls parseEndpoint directly and the last one calls load with a path.
 * Refusals are matched by a fragment of the message, so the rest of the wording can change without
 * touching the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServersFile.h"

using platform::Deployment;

namespace {
// One row of the endpoint table. host and port are compared when ok is true; in the refused rows
// they are fillers.
struct Endpoint {
    const char* text;
    bool ok;
    const char* host;
    int port;
};

bool parse(const std::string& text, Deployment& d, std::string& error) { return ServersFile::parse(text, d, error); }
}  // namespace

TEST(ServersFile, EndpointForms) {
    // 45678 is passed as the default port, so "example.org" gives 45678 while "example.org:1"
    // gives 1. Ports run from 1 to 65535: 0 and 65536 are refused. An IPv6 address needs brackets,
    // which are stripped from the host: "[::1]:4000" gives "::1" and 4000, but a bare "::1" is
    // refused.
    const Endpoint cases[] = {
        {"example.org", true, "example.org", 45678},
        {"example.org:1", true, "example.org", 1},
        {"127.0.0.1:65535", true, "127.0.0.1", 65535},
        {"[::1]:4000", true, "::1", 4000},
        {"[::1]", true, "::1", 45678},
        {"h:0", false, "", 0},
        {"h:65536", false, "", 0},
        {"h:", false, "", 0},
        {":80", false, "", 0},
        {"h:8x", false, "", 0},
        {"h:-1", false, "", 0},
        {"::1", false, "", 0},
        {"[::1", false, "", 0},
        {"a b:1", false, "", 0},
        {"", false, "", 0},
    };
    for (const Endpoint& c : cases) {
        // The outputs start with values that no row expects, so a refused row can show that
        // neither was written: host is still "unset" and port still -7.
        std::string host = "unset";
        int port = -7;
        EXPECT_EQ(ServersFile::parseEndpoint(c.text, 45678, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        } else {
            EXPECT_EQ(host, "unset") << c.text;
            EXPECT_EQ(port, -7) << c.text;
        }
    }
}

TEST(ServersFile, FullFile) {
    Deployment d;
    std::string error;
    // Each server has its own letter and port number, so two swapped keys would show up as a wrong
    // value.
    ASSERT_TRUE(parse(R"({"game": "g:1", "lobby": "l:2", "web": "w:3", "pay": "p:4", "key": "k"})", d, error)) << error;
    EXPECT_EQ(d.getGameHost(), "g");
    EXPECT_EQ(d.getGamePort(), 1);
    EXPECT_EQ(d.getLobbyHost(), "l");
    EXPECT_EQ(d.getLobbyPort(), 2);
    EXPECT_EQ(d.getWebHost(), "w");
    EXPECT_EQ(d.getWebPort(), 3);
    EXPECT_EQ(d.getPayHost(), "p");
    EXPECT_EQ(d.getPayPort(), 4);
    EXPECT_EQ(d.getKey(), "k");
}

TEST(ServersFile, PortsAndPaymentServerDefault) {
    Deployment d;
    std::string error;
    // Without ports the servers get different defaults. A missing "pay" takes the host of "web",
    // and a missing key reads as empty.
    ASSERT_TRUE(parse(R"({"game": "g", "lobby": "l", "web": "w"})", d, error)) << error;
    EXPECT_EQ(d.getGamePort(), 45678);
    EXPECT_EQ(d.getLobbyPort(), 59002);
    EXPECT_EQ(d.getWebPort(), 58082);
    EXPECT_EQ(d.getPayHost(), "w");
    EXPECT_EQ(d.getPayPort(), 58082);
    EXPECT_EQ(d.getKey(), "");
    // "web" now has port 9, while "pay" names a host without a port. It gets the default 58082 and
    // does not inherit the 9.
    ASSERT_TRUE(parse(R"({"game": "g", "lobby": "l", "web": "w:9", "pay": "p"})", d, error)) << error;
    EXPECT_EQ(d.getPayPort(), 58082);
}

TEST(ServersFile, BadFilesAreRefusedWithAReasonAndLeaveTheSettings) {
    // Pairs of a text and a fragment of its error. An optional member may be left out but not
    // given badly: an empty "pay" and a null "key" are both refused.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {R"({"game": "g", "lobby": "l", "web": "w"} trailing)", "not valid JSON"},
        {"[]", "object"},
        {R"({"lobby": "l", "web": "w"})", "\"game\" is missing"},
        {R"({"game": "g", "web": "w"})", "\"lobby\" is missing"},
        {R"({"game": "g", "lobby": "l"})", "\"web\" is missing"},
        {R"({"game": 1, "lobby": "l", "web": "w"})", "\"game\" must be"},
        {R"({"game": "g:99999", "lobby": "l", "web": "w"})", "\"game\" is not HOST[:PORT]"},
        {R"({"game": "g", "lobby": "l", "web": "w", "pay": ""})", "\"pay\" is not"},
        {R"({"game": "g", "lobby": "l", "web": "w", "key": null})", "\"key\" must be a text"},
    };
    for (const auto& c : cases) {
        Deployment d;
        // A known host is set first. In rows such as the one without "web", "game" itself is
        // valid, so "before" survives only if nothing is stored until the later members have been
        // checked too.
        d.setGame("before", 7);
        std::string error;
        EXPECT_FALSE(parse(c.first, d, error)) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first << " -> " << error;
        EXPECT_EQ(d.getGameHost(), "before");
    }
}

TEST(ServersFile, ErrorsNeverQuoteTheKey) {
    Deployment d;
    std::string error;
    // Port 0 in "game" causes the refusal while the key is well formed, so an error that quoted
    // the whole text would be caught here.
    EXPECT_FALSE(parse(R"({"game": "g:0", "lobby": "l", "web": "w", "key": "Secret-77"})", d, error));
    EXPECT_EQ(error.find("Secret-77"), std::string::npos) << error;
}

TEST(ServersFile, FallbackPackageIsReadWhole) {
    Deployment d;
    std::string error;
    ASSERT_TRUE(parse(R"({"game": "g", "lobby": "l", "web": "w", "fallback": {"product": "20150611",
        "service": "0123456789abcdef0123456789abcdef", "inapps": "00112233445566778899aabbccddeeff"}})",
                      d, error))
        << error;
    EXPECT_EQ(d.getFallbackProduct(), "20150611");
    EXPECT_EQ(d.getFallbackService(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(d.getFallbackInapps(), "00112233445566778899aabbccddeeff");
    // The same Deployment is parsed into again, this time without "fallback": the values of the
    // first text must be emptied, not kept.
    ASSERT_TRUE(parse(R"({"game": "g", "lobby": "l", "web": "w"})", d, error)) << error;
    EXPECT_EQ(d.getFallbackProduct(), "");
    EXPECT_EQ(d.getFallbackInapps(), "");
}

TEST(ServersFile, BadFallbackIsRefusedWithoutQuotingIt) {
    const std::string good = "0123456789abcdef0123456789abcdef";
    // Each first part is a member spliced into an otherwise valid object. "1234567" is one digit
    // short. The SECRET value has the right length of 32, so it is refused for its characters, and
    // the last row for its capitals.
    const std::pair<std::string, const char*> cases[] = {
        {R"("fallback": 5)", "\"fallback\" must be an object"},
        {R"("fallback": {"service": ")" + good + R"(", "inapps": ")" + good + R"("})", "\"product\""},
        {R"("fallback": {"product": "1234567", "service": ")" + good + R"(", "inapps": ")" + good + R"("})",
         "\"product\" must be eight decimal digits"},
        {R"("fallback": {"product": "12345678", "service": ")" + good +
             R"(", "inapps": "SECRET0123456789abcdef0123456789"})",
         "\"inapps\" must be 32 lowercase"},
        {R"("fallback": {"product": "12345678", "service": "0123456789ABCDEF0123456789abcdef", "inapps": ")" + good +
             R"("})",
         "\"service\" must be 32 lowercase"},
    };
    for (const auto& c : cases) {
        Deployment d;
        std::string error;
        const std::string text = R"({"game": "g", "lobby": "l", "web": "w", )" + c.first + "}";
        EXPECT_FALSE(parse(text, d, error)) << text;
        EXPECT_NE(error.find(c.second), std::string::npos) << text << " -> " << error;
        // These two fragments occur in the refused values, so the message may name the member but
        // not repeat what it held.
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
        EXPECT_EQ(error.find("ABCDEF"), std::string::npos) << error;
        EXPECT_EQ(d.getFallbackInapps(), "");
    }
}

TEST(ServersFile, MissingFile) {
    Deployment d;
    std::string error;
    EXPECT_FALSE(ServersFile::load("/nonexistent/dir/servers.json", d, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}
