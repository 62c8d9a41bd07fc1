/*
 * Checks which payment channels are offered for a pay mode and a package's two Fortumo ids, for
 * plain shop purchases and for sales. Table rows run through expectCases, which calls the function
 * it is given and compares the results as text, so a failure prints a readable choice beside its
 * inputs. The last test calls both functions directly, one call after another, to show that no
 * earlier choice carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/shop/PayChannels.h"

namespace {

using C = PayChannel;
constexpr C G = C::GooglePlay;
constexpr C X = C::Xsolla;
constexpr C F = C::Fortumo;

struct ChannelCase {
    int payMode;
    const char* svcid;
    const char* inapps;
    bool list;
    std::vector<C> channels;
};

// The channels are written in the order they are held, so {G, X} and {X, G} give different texts
// and the tables check order too.
std::string describe(const PayChoice& c) {
    std::string s = c.showList ? "list" : "direct";
    for (C ch : c.channels) s += " " + std::to_string(static_cast<int>(ch));
    return s;
}

void expectCases(const std::vector<ChannelCase>& cases,
                 PayChoice (*choose)(int, const std::string&, const std::string&)) {
    for (const ChannelCase& c : cases) {
        const PayChoice got = choose(c.payMode, c.svcid, c.inapps);
        const PayChoice want{c.list, c.channels};
        EXPECT_EQ(describe(got), describe(want))
            << "pay mode " << c.payMode << " svcid '" << c.svcid << "' inapps '" << c.inapps << "'";
    }
}

// Fortumo needs both ids: mode 6 with just one of them set goes to Xsolla alone, and mode 4 with
// neither falls back to Google Play.
TEST(PayChannels, ShopByPayModeAndFortumoIds) {
    expectCases({{0, "", "", false, {G}},
                 {0, "s1", "i1", false, {G}},
                 {1, "s1", "i1", false, {G}},
                 {2, "", "", false, {X}},
                 {3, "", "", true, {G, X}},
                 {4, "s1", "i1", false, {F}},
                 {4, "", "", false, {G}},
                 {5, "s1", "i1", true, {G, F}},
                 {5, "", "", false, {G}},
                 {6, "s1", "i1", true, {F, X}},
                 {6, "s1", "", false, {X}},  // no in-app list: straight to Xsolla
                 {6, "", "i1", false, {X}},
                 {7, "s1", "i1", true, {G, F, X}},
                 {7, "", "", true, {G, X}}},
                &PayChannels::forShop);
}

// The list flag does not follow from the channel count: without ids, mode 5 lists Google Play
// alone while mode 4 pays through it directly.
TEST(PayChannels, SaleOffersNoXsollaAndListsALoneChannel) {
    expectCases({{0, "", "", false, {G}},
                 {1, "", "", true, {G}},
                 {2, "s1", "i1", false, {G}},
                 {4, "", "", false, {G}},
                 {4, "s1", "i1", true, {F}},
                 {5, "s1", "i1", true, {G, F}},
                 {5, "", "", true, {G}},
                 {7, "s1", "i1", true, {G, F}}},
                &PayChannels::forSale);
}

TEST(PayChannels, APayModeSwitchedOffBetweenTwoPurchasesIsNotOfferedAgain) {
    EXPECT_EQ(describe(PayChannels::forShop(7, "s1", "i1")), describe({true, {G, F, X}}));
    EXPECT_EQ(describe(PayChannels::forShop(1, "s1", "i1")), describe({false, {G}}));
    EXPECT_EQ(describe(PayChannels::forSale(5, "s1", "i1")), describe({true, {G, F}}));
    EXPECT_EQ(describe(PayChannels::forSale(0, "s1", "i1")), describe({false, {G}}));
}

}  // namespace
