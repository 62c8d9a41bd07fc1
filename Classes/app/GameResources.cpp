/*
 * Defines the two lists of resource file names, one of sprite sheets and one of frame animations,
 * that other code walks to load them.
 */
#include "app/GameResources.h"

// Change kSheetCount together with this list: with too few names the array still compiles and ends
// in null pointers.
const char* const GameResources::kSheets[kSheetCount] = {
    "allLobRes.plist",      "shop_layer.plist",   "comRes.plist",           "shopItemImages.plist", "lobby_head.plist",
    "everydayReward.plist", "shop_sale.plist",    "WrcHistory.plist",       "game_chat.plist",      "game_cup.plist",
    "game_cup_icon.plist",  "game_match.plist",   "game_play.plist",        "game_play_1.plist",    "game_poker.plist",
    "game_room.plist",      "chatEmojiRes.plist", "game_girl_action.plist", "slot_poker.plist",     "game_dj.plist",
};

// The deal animation must stay last: kDealAnimation is 5 - 1 = 4, the index of the fanpai file.
const char* const GameResources::kAnimations[kAnimationCount] = {
    "action/lobIconAnim/lob_icon_anim.xml",     "action/choumaLight/choumaLight.xml", "beautyActions.xml",
    "action/bigwheelAction/bigwheelAction.xml", "action/gameAnimations/fanpai.xml",
};
