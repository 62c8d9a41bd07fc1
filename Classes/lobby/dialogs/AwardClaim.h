#pragma once

class AwardClaimRsp;

// What the lobby's dialogs do with a claim's reply: a refusal toasts the server's message, a good
// claim sets the user's new gold and gem totals and rains the gold it added.
class AwardClaim {
public:
    // Toast or totals and rain; true for a good claim.
    static bool settle(const AwardClaimRsp& reply);
    // The totals and rain of a good claim (a caller that answers a refusal its own way).
    static void apply(const AwardClaimRsp& reply);
};
