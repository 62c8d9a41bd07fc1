/*
 * Turns the pay-mode bits and a package's Fortumo ids into either a list to pick from or one
 * channel to use at once. Both results always hold at least one channel, so callers may take the
 * front.
 */
#include "lobby/shop/PayChannels.h"

bool PayChannels::fortumoOffered(int payMode, const std::string& svcid, const std::string& inapps) {
    // Fortumo needs both of the package's ids to start a payment.
    return (payMode & kFortumoBit) != 0 && !svcid.empty() && !inapps.empty();
}

PayChoice PayChannels::forShop(int payMode, const std::string& svcid, const std::string& inapps) {
    const bool google = (payMode & kGooglePlayBit) != 0;
    const bool xsolla = (payMode & kXsollaBit) != 0;
    const bool fortumo = fortumoOffered(payMode, svcid, inapps);
    PayChoice choice;
    if (google) choice.channels.push_back(PayChannel::GooglePlay);
    if (fortumo) choice.channels.push_back(PayChannel::Fortumo);
    if (xsolla) choice.channels.push_back(PayChannel::Xsolla);
    // Mode 6 with both Fortumo ids gives a list of Fortumo and Xsolla. Without the ids only Xsolla
    // is left, and it is used directly.
    if (choice.channels.size() > 1) {
        choice.showList = true;
        return choice;
    }
    // One or none offered: pay at once, by the first offered in the order
    // Google Play, Xsolla, Fortumo, and Google Play when none is.
    PayChannel direct = PayChannel::GooglePlay;
    if (!google && xsolla)
        direct = PayChannel::Xsolla;
    else if (!google && fortumo)
        direct = PayChannel::Fortumo;
    choice.channels.assign(1, direct);
    return choice;
}

PayChoice PayChannels::forSale(int payMode, const std::string& svcid, const std::string& inapps) {
    PayChoice choice;
    if ((payMode & kGooglePlayBit) != 0) choice.channels.push_back(PayChannel::GooglePlay);
    if (fortumoOffered(payMode, svcid, inapps)) choice.channels.push_back(PayChannel::Fortumo);
    // Mode 2, Xsolla alone, offers nothing here, so the sale goes straight to Google Play without
    // a list.
    choice.showList = !choice.channels.empty();
    if (!choice.showList) choice.channels.assign(1, PayChannel::GooglePlay);
    return choice;
}

const char* PayChannels::listFrame(PayChannel channel, bool pressed) {
    switch (channel) {
        case PayChannel::GooglePlay:
            return pressed ? "shop_play_google_h.png" : "shop_play_google.png";
        case PayChannel::Fortumo:
            return pressed ? "shop_play_fortumo_h.png" : "shop_play_fortumo.png";
        case PayChannel::Xsolla:
            break;
    }
    // Xsolla leaves the switch to end here, so a value outside the enum also gets a picture name.
    return pressed ? "shop_play_xsolla_h.png" : "shop_play_xsolla.png";
}
