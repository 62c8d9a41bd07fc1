#pragma once

#include <string>
#include <vector>

// Which payment channels a real-money purchase offers, from the pushed pay-mode
// bits (bit 0 Google Play, bit 1 Xsolla, bit 2 Fortumo) and the chosen package's
// Fortumo ids. Worked out afresh at every purchase, so a channel the server has
// switched off since the last one is never offered. The values are the channel
// numbers of the payment statistics.
enum class PayChannel { GooglePlay = 0, Xsolla = 1, Fortumo = 2 };

struct PayChoice {
    // True: the user picks from `channels` in a list dialog; false: `channels`
    // holds the one channel to pay through at once.
    bool showList = false;
    std::vector<PayChannel> channels;
};

class PayChannels {
public:
    static constexpr int kGooglePlayBit = 1;
    static constexpr int kXsollaBit = 2;
    static constexpr int kFortumoBit = 4;

    // The shops and the bankruptcy charge: a list of Google Play, Fortumo, Xsolla
    // (those offered, in that order) when more than one is offered; otherwise the
    // one offered, Google Play when none is.
    static PayChoice forShop(int payMode, const std::string& svcid, const std::string& inapps);

    // The gem sale: no Xsolla; any offered channel (a lone one too) is shown as a
    // list of Google Play, Fortumo; none offered buys through Google Play.
    static PayChoice forSale(int payMode, const std::string& svcid, const std::string& inapps);

    // The list button's picture of a channel, plain or pressed.
    static const char* listFrame(PayChannel channel, bool pressed);

private:
    static bool fortumoOffered(int payMode, const std::string& svcid, const std::string& inapps);
};
