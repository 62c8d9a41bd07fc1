/*
 * Turns the failure codes of five table replies into a string key, a show-the-code flag and a
 * display kind. Each method is a switch of its own because the same number differs between
 * replies: 1 is a connection failure in one and a missing player in another. Codes without a case
 * take the default branch, so an unknown number still yields a text.
 */
#include "table/wire/GameFailCodes.h"

namespace {

// The defaults give a plain dialog without the code. Only the pointer to the key is stored, so a
// key must outlive the result, as the string literals passed here do.
GameFailText text(const char* key, bool withCode = false, GameFailText::Display display = GameFailText::DIALOG) {
    GameFailText t;
    t.key = key;
    t.withCode = withCode;
    t.display = display;
    return t;
}

}  // namespace

GameFailText GameFailCodes::loginFailed(int code, bool followingFriend) {
    switch (code) {
        case 100:
            return text(followingFriend ? "game_network_friend_out_tip" : "game_network_account_not_found_tip1");
        case 103:
            return text("game_network_tracking_fail_tip");
        // Code 106 has the same key in sitFailed, but only here does it select the dialog that
        // offers the shop.
        case 106:
            return text("game_slot_buy_gold_tip", false, GameFailText::CHARGE_DIALOG);
        case 110:
            return text("game_network_bind_room_tip", false, GameFailText::CLOSING_DIALOG);
        case 111:
            return text("game_network_fail_tip");
        default:
            // The code is appended for either key.
            return text(followingFriend ? "game_network_tracking_fail_tip" : "game_login_fail", true);
    }
}

GameFailText GameFailCodes::sitFailed(int code) {
    switch (code) {
        case 100:
            return text("game_network_account_overdue_tip");
        case 103:
            return text("game_network_tracking_fail_tip");
        case 106:
            return text("game_slot_buy_gold_tip");
        case 110:
            return text("game_network_bind_room_tip", false, GameFailText::CLOSING_DIALOG);
        case 111:
            return text("game_network_fail_tip");
        default:
            return text("game_sit_down_fail", true);
    }
}

GameFailText GameFailCodes::connectError(int code, bool followingFriend, bool matchEnded) {
    switch (code) {
        case 1:
            // The match-end text needs both conditions: a player who follows a friend gets the
            // general failure text even when matchEnded is true.
            return text(!followingFriend && matchEnded ? "game_network_match_end_tip" : "game_network_fail_tip");
        case 2:
            return text("game_network_room_closed_tip");
        case 3:
            return text("game_timeout_tips");
        case 4:
            return text(followingFriend ? "game_network_friend_out_tip" : "game_network_account_not_found_tip");
        case 5:
            return text("game_network_bind_room_tip", false, GameFailText::CLOSING_DIALOG);
        case 7:
            return followingFriend ? text("game_network_tracking_fail_tip")
                                   : text("game_slot_buy_gold_tip", false, GameFailText::CHARGE_DIALOG);
        default:
            // Only the branch without a friend asks for the code.
            return followingFriend ? text("game_network_tracking_fail_tip")
                                   : text("game_network_connect_fial_tip", true);
    }
}

GameFailText GameFailCodes::changeRoom(int code) {
    switch (code) {
        // Success gives an empty key, so there is no text to show.
        case 0:
            return text("");
        case 1:
            return text("game_on_find_player");
        case 2:
            return text("game_slot_buy_gold_tip");
        case 3:
            return text("game_on_find_room");
        case 4:
            return text("game_on_in_room");
        default:
            return text("game_change_room_fail");
    }
}

GameFailText GameFailCodes::djFailed(int code) {
    switch (code) {
        case 1:
            return text("game_dj_fail_1", false, GameFailText::TOAST);
        case 5:
            return text("game_dj_fail_5", false, GameFailText::TOAST);
        default:
            return text("game_dj_fail_d", true, GameFailText::TOAST);
    }
}

// Appends the code without looking at withCode, so the caller tests that flag first. "Failed" with
// code 105 becomes "Failed(105)".
std::string GameFailCodes::formatWithCode(const std::string& shown, int code) {
    return shown + "(" + std::to_string(code) + ")";
}
