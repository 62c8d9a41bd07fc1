/*
 * Tours the lobby's dialogs by a list of small steps, each an event name, an action and a time to
 * wait before it. update repeats the current action until it returns true, then logs the fields it
 * filled and moves on; one step that takes too long ends the whole tour incomplete. Most actions
 * first test for the wanted result, else tap and return false, so a tap is judged by a later try.
 * The sections depend on each other: each expects the lobby as the one before left it, so dialogs
 * are closed in the order they lie on each other.
 */
#include "LobbyTourVisit.h"

#include "Screen.h"

#include <cstdint>
#include <memory>

#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/dialogs/EverydayReward.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/GiftGivingLayer.h"
#include "lobby/dialogs/InviteMeTip.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/dialogs/SkillHelpLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/profile/EditProfileLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/profile/SelectAvatarLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "protocol/GetGiftGivingListRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/giftGivingInfoItem.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/GoldFallLayer.h"
#include "utils/WaitingLayer.h"

namespace {

using Fields = std::vector<lm::Journal::Field>;
using Step = LobbyTourVisit::Step;

// How often a step is tried while it is not done.
constexpr double kTryEvery = 0.25;

// Null for a missing owner, a missing child and a child of another type alike. That lets lookups
// be nested: the gifts are simply not found while the friends dialog they belong to is closed.
template <typename T>
T* dialogOn(lm::Node* owner, int tag) {
    return owner ? dynamic_cast<T*>(owner->getChildByTag(tag)) : nullptr;
}

BigWheelLayer* wheelOf(LobbyLayer& hub) { return dialogOn<BigWheelLayer>(&hub, LobbyLayer::kTagBigWheel); }
RankLayer* rankOf(LobbyLayer& hub) { return dialogOn<RankLayer>(&hub, LobbyLayer::kTagRank); }
RewardLayer* rewardsOf(LobbyLayer& hub) { return dialogOn<RewardLayer>(&hub, LobbyLayer::kTagRewardDialog); }
// Unlike the other dialogs it is searched by type among the hub's children, and the first match is
// taken.
EverydayReward* dailyOf(LobbyLayer& hub) {
    for (lm::Node* child : hub.getChildren())
        if (EverydayReward* daily = dynamic_cast<EverydayReward*>(child)) return daily;
    return nullptr;
}
FriendLayer* friendsOf(LobbyLayer& hub) { return dialogOn<FriendLayer>(&hub, LobbyLayer::kTagFriend); }
GiftGivingLayer* giftsOf(LobbyLayer& hub) { return dialogOn<GiftGivingLayer>(friendsOf(hub), FriendLayer::kGiftsTag); }
EditProfileLayer* editorOf(LobbyLayer& hub) { return dialogOn<EditProfileLayer>(&hub, LobbyLayer::kTagEditProfile); }
SelectAvatarLayer* pickerOf(LobbyLayer& hub) {
    return dialogOn<SelectAvatarLayer>(editorOf(hub), EditProfileLayer::kTagAvatarPicker);
}

// Shown and faded fully in.
bool fadedIn(const lm::Node* node) { return lm::TestKit::isShown(node) && node->getOpacity() == 255; }

// Nothing asked is outstanding (the spinner would take the next tap).
bool settled() { return !WaitingLayer::getInstance()->isShown(); }

// Taps an item of the bottom menu; the step is done once its dialog shows under the tag.
Step openFromMenu(const char* event, int item, int tag) {
    // The dialog is tested before the tap: once it is there the menu is not tapped again, and the
    // step only waits for the spinner to go. The item and tag are captured by value because the
    // action runs long after this function has returned.
    return {event, [item, tag](LobbyLayer& hub, Fields&) {
                if (hub.getChildByTag(tag)) return settled();
                Screen::tapShown(lm::TestKit::findByTagPath(&hub, {LobbyLayer::kTagMenu, item}));
                return false;
            }};
}

// Taps the close item (of that tag) of the dialog found on the hub; done once it is gone.
Step closeDialog(const char* event, std::function<lm::Node*(LobbyLayer&)> find, int closeTag) {
    // The dialog is looked up afresh at each try, as a pointer kept from the last one could be
    // dead by now. A dialog that is not there counts as closed, so the step also passes when it
    // went by itself.
    return {event, [find, closeTag](LobbyLayer& hub, Fields&) {
                lm::Node* dialog = find(hub);
                if (!dialog) return true;
                Screen::tapShown(Screen::menuItem(dialog, closeTag));
                return false;
            }};
}

// ---- the wheel ---------------------------------------------------------------------------------

// Presses the spin button at that level once the wheel rests; done once it turns.
Step spin(const char* event, int level) {
    // Held by a shared pointer so that the value lasts from one try to the next and copies of the
    // step use the same one; -1 means not pressed yet.
    auto gems = std::make_shared<int>(-1);  // what the user had when it pressed
    return {event, [level, gems](LobbyLayer& hub, Fields& fields) {
                BigWheelLayer* wheel = wheelOf(hub);
                if (!wheel) return false;
                // Done only when this step has pressed and the wheel has left its rest. The gems
                // logged are those read before the press, so the cost of the spin is not yet taken
                // off.
                if (*gems >= 0 && !wheel->isStop()) {
                    fields.push_back({"level", level});
                    fields.push_back({"gems", *gems});
                    return true;
                }
                // The level is waited for, not chosen here. After a press that had no effect the
                // wheel still rests, and the next try presses again.
                if (!wheel->isStop() || wheel->getLevel() != level) return false;
                *gems = UserData::getInstance()->getGem();
                Screen::tapShown(Screen::menuItem(wheel, BigWheelLayer::kTagSpin));
                return false;
            }};
}

// The bottom menu of the shown common dialog, null without one.
lm::Node* dialogButtons() {
    // The common dialog is a single shared object, so whether it shows is asked before its frame
    // is used.
    ComDialog* dialog = ComDialog::getInstance();
    lm::Node* frame = dialog->isShown() ? dialog->getFrame() : nullptr;
    return frame ? frame->getChildByTag(ComDialog::kBottomMenuTag) : nullptr;
}

// Waits for the wheel to rest after a spin, and tells where and what it paid.
Step wheelStops(double settle) {
    // Follows a spin step, which passes only with the wheel turning: a wheel at rest here has
    // therefore finished that spin. The settle time delays the first look.
    return {"wheel stopped",
            [](LobbyLayer& hub, Fields& fields) {
                BigWheelLayer* wheel = wheelOf(hub);
                if (!wheel || !wheel->isStop()) return false;
                fields.push_back({"sector", wheel->getSpin().getStopIndex()});
                fields.push_back({"gold", wheel->getGoldWon()});
                fields.push_back({"big", wheel->getBigAward() ? "yes" : "no"});
                return true;
            },
            settle};
}

}  // namespace

// Two steps: the first notes what the dialog shows, the second claims. The dialog is not opened by
// a tap, so the first one just waits for it.
void LobbyTourVisit::dailyReward(std::vector<Step>& road) {
    // The session's pushed settings offer it as the lobby shows.
    road.push_back({"daily reward", [](LobbyLayer& hub, Fields& fields) {
                        EverydayReward* daily = dailyOf(hub);
                        if (!daily) return false;
                        lm::Node* panel = daily->getChildByTag(EverydayReward::kTagPanel);
                        long long ticks = 0;
                        // Each comparison adds 1 for a tick and 0 for another child, so three
                        // ticked days give 3.
                        for (lm::Node* c : panel->getChildren()) ticks += c->getTag() == EverydayReward::kTagTick;
                        const OtherMessagePush* push = UserData::getInstance()->otherMessagePush;
                        fields.push_back({"streak", push ? push->getcontinueLogin() : -1});
                        fields.push_back({"ticks", ticks});
                        return true;
                    }});
    road.push_back({"daily claimed", [](LobbyLayer& hub, Fields& fields) {
                        EverydayReward* daily = dailyOf(hub);
                        // While the dialog is up it taps the claim button; once it has gone, the
                        // pushed settings must show no reward left before the gold is read, or the
                        // entry could carry the gold from before the claim.
                        if (daily) {
                            Screen::tapShown(Screen::menuItem(daily, EverydayReward::kClaimTag));
                            return false;
                        }
                        const OtherMessagePush* push = UserData::getInstance()->otherMessagePush;
                        if (!settled() || !push || push->getdailyRewardGold() != 0) return false;
                        fields.push_back({"gold", static_cast<long long>(UserData::getInstance()->getGold())});
                        return true;
                    }});
}

// Visits the three pages in order: a claim that pays on the first, one that is refused on the
// second with a detour to the shop, and a look at the third.
void LobbyTourVisit::rewards(std::vector<Step>& road) {
    road.push_back(openFromMenu("rewards", LobbyLayer::kMenuReward, LobbyLayer::kTagRewardDialog));
    // A page shows once its list came: a header row and the list's rows.
    auto page = [](int page) {
        return Step{
            "reward page", [page](LobbyLayer& hub, Fields& fields) {
                RewardLayer* reward = rewardsOf(hub);
                lm::Node* body = reward ? reward->getChildByTag(RewardLayer::kTagBody) : nullptr;
                if (!body) return false;
                lm::TableView* table = reward->getTable();
                // One cell is the header alone, so the list counts as there from two cells on: 6
                // cells are logged as 5 rows.
                if (reward->getPage() == page && settled() && table && table->getNumberOfCells() > 1) {
                    fields.push_back({"page", page});
                    fields.push_back({"rows", table->getNumberOfCells() - 1});
                    return true;
                }
                static const int kTabs[] = {RewardLayer::kTagTab0, RewardLayer::kTagTab1, RewardLayer::kTagTab2};
                // The tab is tapped only while another page is open; waiting for the list of the
                // right page does not ask for it again.
                if (reward->getPage() != page) lm::TestKit::tapNode(body->getChildByTag(kTabs[page]));
                return false;
            }};
    };
    // The claim button of a row of the open page (tag), pressed; done once what follows shows.
    auto claim = [](const char* event, int row, int tag, std::function<bool(Fields&)> shown) {
        // Splits the step in two phases: until the button took a tap the row is searched at each
        // try, afterwards only the result is awaited. Without it a slow answer would bring a
        // second claim.
        auto pressed = std::make_shared<bool>(false);
        return Step{event, [row, tag, shown, pressed](LobbyLayer& hub, Fields& fields) {
                        if (*pressed) return settled() && shown(fields);
                        RewardLayer* reward = rewardsOf(hub);
                        lm::TableView* table = reward ? reward->getTable() : nullptr;
                        lm::TableCell* cell = table ? table->cellAtIndex(row) : nullptr;
                        *pressed = cell && Screen::tapShown(Screen::menuItem(cell, tag));
                        return false;
                    }};
    };
    road.push_back(page(0));
    // Cell 0 is the header, so the first task sits in cell 1.
    road.push_back(claim("task claim", 1, RewardLayer::taskTag(0), [](Fields& fields) {
        // The won gold rains once the server granted it.
        if (!GoldFallLayer::getInstance()->isShown()) return false;
        fields.push_back({"gold", static_cast<long long>(UserData::getInstance()->getGold())});
        fields.push_back({"gems", UserData::getInstance()->getGem()});
        return true;
    }));
    road.push_back(page(1));
    // The refusal is the wanted outcome: the step passes when the dialog with its buttons comes
    // up, and would run out of time if the claim were granted.
    road.push_back(claim("vip claim failed", 0, RewardLayer::kTagVipClaim, [](Fields& fields) {
        lm::Node* buttons = dialogButtons();
        if (!buttons) return false;
        fields.push_back({"buttons", static_cast<long long>(buttons->getChildrenCount())});
        return true;
    }));
    // The user lacks the high-VIP state: the dialog's button opens the shop's gem page.
    road.push_back({"vip shop", [](LobbyLayer& hub, Fields& fields) {
                        // The shop is tested first; until it shows, the first button of the dialog
                        // is tapped. The page is logged to tell where that button led.
                        if (ShopLayer* shop = dialogOn<ShopLayer>(&hub, LobbyLayer::kTagShop)) {
                            fields.push_back({"page", shop->getPage()});
                            return settled();
                        }
                        lm::Node* buttons = dialogButtons();
                        if (buttons && !buttons->getChildren().empty())
                            Screen::tapShown(buttons->getChildren().front());
                        return false;
                    }});
    road.push_back(closeDialog(
        "close shop", [](LobbyLayer& hub) -> lm::Node* { return hub.getChildByTag(LobbyLayer::kTagShop); },
        ShopLayer::kTagClose));
    // The shop had to close first, as this tab lies in the dialog beneath it.
    road.push_back(page(2));
    road.push_back(closeDialog(
        "close rewards", [](LobbyLayer& hub) -> lm::Node* { return rewardsOf(hub); }, RewardLayer::kTagClose));
}

// The order follows the gems: the free spin first, then one paid at level 0, and last a try at
// level 2 that has to fail. Moving the last one forward would change what the user can pay, and
// the step that waits for the pay dialog might get a spin instead.
void LobbyTourVisit::wheel(std::vector<Step>& road) {
    road.push_back({"open wheel", [](LobbyLayer& hub, Fields& fields) {
                        BigWheelLayer* wheel = wheelOf(hub);
                        if (!wheel) {
                            // The tag appears twice because the path leads through a node to a
                            // child with the same tag.
                            Screen::tapShown(lm::TestKit::findByTagPath(
                                &hub, {LobbyLayer::kTagWheelButton, LobbyLayer::kTagWheelButton}));
                            return false;
                        }
                        // Its costs come with the server's list.
                        lm::Node* cost = wheel->getChildByTag(BigWheelLayer::kTagCost0 + 2);
                        // The dialog is up before its prices are. The text of the third cost is
                        // empty until the list came, so it serves as the sign that the wheel is
                        // ready.
                        if (!settled() || !cost || lm::TestKit::textOf(cost).empty()) return false;
                        fields.push_back({"level", wheel->getLevel()});
                        return true;
                    }});
    // No tab is tapped before either of the two spins: each waits until the wheel itself stands at
    // its level.
    road.push_back(spin("free spin", BigWheelLayer::kFreeLevel));
    road.push_back(wheelStops(0.5));
    // The small prize once its figure has faded in, after the sector's highlight.
    road.push_back({"small win", [](LobbyLayer& hub, Fields& fields) {
                        BigWheelLayer* wheel = wheelOf(hub);
                        lm::Node* amount = wheel ? wheel->getChildByTag(BigWheelLayer::kTagSmallWinAmount) : nullptr;
                        if (!amount || !fadedIn(amount)) return false;
                        fields.push_back({"amount", lm::TestKit::textOf(amount)});
                        return true;
                    }});
    road.push_back(spin("gem spin", 0));
    road.push_back(wheelStops(0.5));
    // Coming and going are separate steps. A single test for its absence would pass at once,
    // before the big win had even shown.
    road.push_back({"big win", [](LobbyLayer& hub, Fields&) {
                        return wheelOf(hub) && wheelOf(hub)->getChildByTag(BigWheelLayer::kTagBigWin);
                    }});
    road.push_back({"big win gone", [](LobbyLayer& hub, Fields&) {
                        return wheelOf(hub) && !wheelOf(hub)->getChildByTag(BigWheelLayer::kTagBigWin);
                    }});
    // Level 2 costs more gems than are left.
    road.push_back({"wheel level", [](LobbyLayer& hub, Fields& fields) {
                        // Taps the third tab until the wheel reports the level, so the next step
                        // can rely on it.
                        BigWheelLayer* wheel = wheelOf(hub);
                        if (!wheel) return false;
                        if (wheel->getLevel() != 2) {
                            lm::TestKit::tapNode(wheel->getChildByTag(BigWheelLayer::kTagTab0 + 2));
                            return false;
                        }
                        fields.push_back({"level", 2});
                        return true;
                    }});
    // Too few gems: the pay dialog instead of a spin.
    road.push_back({"spin too dear", [](LobbyLayer& hub, Fields& fields) {
                        // The dialog is tested before the tap, else the spin button would be
                        // pressed again beneath it. The gems are logged to show what the user had
                        // when refused.
                        if (lm::Node* buttons = dialogButtons()) {
                            fields.push_back({"gems", UserData::getInstance()->getGem()});
                            fields.push_back({"buttons", static_cast<long long>(buttons->getChildrenCount())});
                            return true;
                        }
                        BigWheelLayer* wheel = wheelOf(hub);
                        if (wheel && wheel->isStop() && wheel->getLevel() == 2)
                            Screen::tapShown(Screen::menuItem(wheel, BigWheelLayer::kTagSpin));
                        return false;
                    }});
    // Its pay button opens the shop in the wheel.
    road.push_back({"pay", [](LobbyLayer& hub, Fields&) {
                        // This shop is a child of the wheel, not of the hub like the one opened
                        // from the rewards, so the closing step looks for it there.
                        BigWheelLayer* wheel = wheelOf(hub);
                        if (wheel && wheel->getChildByTag(BigWheelLayer::kTagShop)) return true;
                        lm::Node* buttons = dialogButtons();
                        if (buttons && !buttons->getChildren().empty())
                            Screen::tapShown(buttons->getChildren().front());
                        return false;
                    }});
    road.push_back(closeDialog(
        "close shop", [](LobbyLayer& hub) { return dialogOn<ShopLayer>(wheelOf(hub), BigWheelLayer::kTagShop); },
        ShopLayer::kTagClose));
    // Only after the shop within it: the wheel owns that shop.
    road.push_back(closeDialog(
        "close wheel", [](LobbyLayer& hub) -> lm::Node* { return wheelOf(hub); }, BigWheelLayer::kTagClose));
}

// Goes through the three pages and back to the second, then opens a user's card and the skill help
// from there. The card lies on the hub and the help on the rankings dialog, so each is looked up
// under its own owner and closed before the rankings are.
void LobbyTourVisit::rankings(std::vector<Step>& road) {
    road.push_back(openFromMenu("rankings", LobbyLayer::kMenuRank, LobbyLayer::kTagRank));
    // A page shows once its list came: a header row and the list's rows.
    auto page = [](int page) {
        return Step{"rank page", [page](LobbyLayer& hub, Fields& fields) {
                        RankLayer* rank = rankOf(hub);
                        lm::Node* body = rank ? rank->getChildByTag(RankLayer::kTagBody) : nullptr;
                        if (!body) return false;
                        lm::TableView* table = rank->getTable();
                        // The page's own list came (it has rows) and the table shows it, not the
                        // page before.
                        const int rows = table ? rank->numberOfCellsInTableView(table) : 0;
                        // Two counts must agree: the rows the dialog now has for the page and the
                        // cells the table was last filled with. Coming from a page of 21 cells to
                        // one of 11, the table still reports 21 until it is filled again, and the
                        // step waits.
                        if (rank->getPage() == page && settled() && rows > 1 && table->getNumberOfCells() == rows) {
                            fields.push_back({"page", page});
                            fields.push_back({"rows", rows - 1});
                            return true;
                        }
                        static const int kTabs[] = {RankLayer::kTagTab0, RankLayer::kTagTab1, RankLayer::kTagTab2};
                        if (rank->getPage() != page) lm::TestKit::tapNode(body->getChildByTag(kTabs[page]));
                        return false;
                    }};
    };
    road.push_back(page(0));
    road.push_back(page(1));
    road.push_back(page(2));
    road.push_back(page(1));  // shown again without asking
    road.push_back({"rank card", [](LobbyLayer& hub, Fields& fields) {
                        auto* card = dialogOn<FriendInfoLayer>(&hub, LobbyLayer::kTagRankFriendInfo);
                        if (card) {
                            fields.push_back({"user", card->getUserId()});
                            return true;
                        }
                        RankLayer* rank = rankOf(hub);
                        lm::TableView* table = rank ? rank->getTable() : nullptr;
                        // Cell 0 is the header; cell 1 holds the first user, whose head opens the
                        // card.
                        lm::TableCell* cell = table ? table->cellAtIndex(1) : nullptr;
                        lm::Node* head = cell ? lm::TestKit::findByName(cell, "head") : nullptr;
                        Screen::tapShown(head);
                        return false;
                    }});
    road.push_back({"card shows", [](LobbyLayer& hub, Fields& fields) {
                        auto* card = dialogOn<FriendInfoLayer>(&hub, LobbyLayer::kTagRankFriendInfo);
                        // The card opens before the user's data is there, which is why this is a
                        // step of its own: the name can be read only once the data came.
                        if (!card || !card->getUserInfo()) return false;
                        fields.push_back({"user", card->getUserId()});
                        fields.push_back({"name", card->getUserInfo()->getNickName()});
                        // Either button will do: the entry only tells whether the card offers to
                        // remove or add the user, or neither.
                        const bool button = lm::TestKit::findByTag(card, FriendInfoLayer::kTagRemove) ||
                                            lm::TestKit::findByTag(card, FriendInfoLayer::kTagAdd);
                        fields.push_back({"button", button ? "yes" : "none"});
                        return true;
                    }});
    road.push_back(closeDialog(
        "close card", [](LobbyLayer& hub) -> lm::Node* { return hub.getChildByTag(LobbyLayer::kTagRankFriendInfo); },
        FriendInfoLayer::kTagClose));
    road.push_back({"skill help", [](LobbyLayer& hub, Fields&) {
                        RankLayer* rank = rankOf(hub);
                        if (!rank) return false;
                        if (dialogOn<SkillHelpLayer>(rank, RankLayer::kTagSkillHelp)) return true;
                        Screen::tapShown(Screen::menuItem(rank, RankLayer::kTagHelp));
                        return false;
                    }});
    road.push_back(closeDialog(
        "close help",
        [](LobbyLayer& hub) -> lm::Node* { return dialogOn<SkillHelpLayer>(rankOf(hub), RankLayer::kTagSkillHelp); },
        SkillHelpLayer::kTagClose));
    road.push_back(closeDialog(
        "close rankings", [](LobbyLayer& hub) -> lm::Node* { return rankOf(hub); }, RankLayer::kTagClose));
}

// Opens the friends, removes the first one by the card and waits for the new list. The friends
// dialog is left open on purpose, since the gifts are reached through it.
void LobbyTourVisit::friendCard(std::vector<Step>& road) {
    road.push_back(
        {"friends", [](LobbyLayer& hub, Fields& fields) {
             FriendLayer* friends = friendsOf(hub);
             if (!friends) {
                 Screen::tapShown(lm::TestKit::findByTagPath(&hub, {LobbyLayer::kTagMenu, LobbyLayer::kMenuFriend}));
                 return false;
             }
             // An empty list is taken as not yet loaded, so the step needs a user with at least
             // one friend.
             if (!settled() || friends->getFriends().empty()) return false;
             fields.push_back({"friends", static_cast<long long>(friends->getFriends().size())});
             return true;
         }});
    road.push_back(
        {"friend card", [](LobbyLayer& hub, Fields& fields) {
             if (auto* card = dialogOn<FriendInfoLayer>(&hub, LobbyLayer::kTagFriendInfo)) {
                 fields.push_back({"user", card->getUserId()});
                 return true;
             }
             FriendLayer* friends = friendsOf(hub);
             lm::Node* row = friends ? friends->getRow(0) : nullptr;
             Screen::tapShown(lm::TestKit::findByTagPath(row, {FriendLayer::kRowMenuTag, FriendLayer::kRowCardTag}));
             return false;
         }});
    road.push_back({"remove friend", [](LobbyLayer& hub, Fields& fields) {
                        auto* card = dialogOn<FriendInfoLayer>(&hub, LobbyLayer::kTagFriendInfo);
                        // The user's data must be there before the tap; the card's id is known
                        // earlier, as the step before shows.
                        if (!card || !card->getUserInfo()) return false;
                        fields.push_back({"user", card->getUserId()});
                        // Done with the tap itself, not with its effect, so the removal is asked
                        // only once; the next step checks what came of it. If the tap fails, the
                        // field added above is dropped, because each try starts with new fields.
                        return Screen::tapShown(Screen::menuItem(card, FriendInfoLayer::kTagRemove));
                    }});
    // The removal closes the card and asks for the list again.
    road.push_back({"card closed", [](LobbyLayer& hub, Fields&) {
                        // The dialog beneath must still be there: a missing card alone would also
                        // be true with everything closed.
                        return friendsOf(hub) && !hub.getChildByTag(LobbyLayer::kTagFriendInfo) && settled();
                    }});
}

// Starts from the open friends dialog and closes both, the gifts first as they lie on the friends.
void LobbyTourVisit::gifts(std::vector<Step>& road) {
    road.push_back({"gifts", [](LobbyLayer& hub, Fields& fields) {
                        GiftGivingLayer* gifts = giftsOf(hub);
                        if (!gifts) {
                            FriendLayer* friends = friendsOf(hub);
                            Screen::tapShown(Screen::menuItem(friends, FriendLayer::kGiftsTag));
                            return false;
                        }
                        if (!settled() || gifts->entryCount() == 0) return false;
                        fields.push_back({"friends", static_cast<long long>(gifts->entryCount())});
                        return true;
                    }});
    // The first friend whose gold waits is accepted; done once the new gold came.
    auto before = std::make_shared<int64_t>(-1);
    // Like the gold noted above, it is shared between the tries: the first successful tap fills
    // both, and the later tries only compare.
    auto friendId = std::make_shared<int>(0);
    road.push_back({"accept gift", [before, friendId](LobbyLayer& hub, Fields& fields) {
                        GiftGivingLayer* gifts = giftsOf(hub);
                        if (!gifts) return false;
                        const int64_t gold = UserData::getInstance()->getGold();
                        // The second phase: the gift was tapped, and the gold must differ from the
                        // noted amount. With 5000 before and 5200 now, the gain logged is 200.
                        if (*before >= 0) {
                            if (!settled() || gold == *before) return false;
                            fields.push_back({"friend", *friendId});
                            fields.push_back({"gold", static_cast<long long>(gold)});
                            fields.push_back({"gain", static_cast<long long>(gold - *before)});
                            return true;
                        }
                        const std::vector<giftGivingInfoItem*> items = gifts->getGiftList().getGiftGivingInfoItems();
                        for (size_t i = 0; i < items.size(); ++i) {
                            // Status 2 marks a gift whose gold can be taken; the others and empty
                            // entries are passed over.
                            if (!items[i] || items[i]->getGiftingStatus() != 2) continue;
                            // This table has no header, so item and cell share their index, and
                            // the button's tag counts along: the third item is cell 2 with tag
                            // kTagButton0 + 2.
                            lm::TableCell* cell = gifts->getTable() ? gifts->getTable()->cellAtIndex(int(i)) : nullptr;
                            lm::Node* row = cell ? cell->getChildByTag(GiftGivingLayer::kTagRow) : nullptr;
                            lm::Node* button = Screen::menuItem(row, GiftGivingLayer::kTagButton0 + int(i));
                            // When the tap does not succeed nothing is noted, so the next try
                            // searches the list from the start. The gold was read before the tap,
                            // so even a quick answer shows as a change.
                            if (!settled() || !Screen::tapShown(button)) return false;
                            *before = gold;
                            *friendId = items[i]->getUserId();
                            return false;
                        }
                        return false;
                    }});
    road.push_back(closeDialog(
        "close gifts", [](LobbyLayer& hub) -> lm::Node* { return giftsOf(hub); }, GiftGivingLayer::kTagClose));
    road.push_back(closeDialog(
        "close friends", [](LobbyLayer& hub) -> lm::Node* { return friendsOf(hub); }, PlainPopup::kCloseTag));
}

void LobbyTourVisit::banner(std::vector<Step>& road) {
    // The server invites after the gift: the banner shows, and is refused.
    road.push_back({"banner", [](LobbyLayer& hub, Fields& fields) {
                        auto* tip = dialogOn<InviteMeTip>(&hub, LobbyLayer::kTagInviteTip);
                        if (!tip) return false;
                        fields.push_back({"friend", tip->getFriendId()});
                        fields.push_back({"game", tip->getGameId()});
                        return true;
                    }});
    // A banner that has gone counts as refused, also when it left by itself between two tries.
    road.push_back({"refuse banner", [](LobbyLayer& hub, Fields&) {
                        auto* tip = dialogOn<InviteMeTip>(&hub, LobbyLayer::kTagInviteTip);
                        if (!tip) return true;
                        Screen::tapShown(Screen::menuItem(tip, InviteMeBanner::kTagRefuse));
                        return false;
                    }});
}

// Goes three dialogs deep: the profile, the editor from it and the picker on the editor. The way
// back closes them from the top, with the picker closing through its own OK button.
void LobbyTourVisit::avatar(std::vector<Step>& road) {
    road.push_back(openFromMenu("profile", LobbyLayer::kMenuProfile, LobbyLayer::kTagProfile));
    road.push_back({"editor", [](LobbyLayer& hub, Fields&) {
                        if (editorOf(hub)) return settled();
                        Screen::tapShown(
                            Screen::menuItem(hub.getChildByTag(LobbyLayer::kTagProfile), ProfileLayer::kTagEdit));
                        return false;
                    }});
    // The picker is found through the editor, so it cannot be mistaken for a dialog of the hub;
    // the head in the editor's panel opens it.
    road.push_back({"picker", [](LobbyLayer& hub, Fields&) {
                        if (pickerOf(hub)) return true;
                        EditProfileLayer* editor = editorOf(hub);
                        lm::Node* panel = editor ? editor->getChildByTag(EditProfileLayer::kTagPanel) : nullptr;
                        Screen::tapShown(panel ? panel->getChildByTag(EditProfileLayer::kTagHead) : nullptr);
                        return false;
                    }});
    // Head 3, the first of the second row: face id 4.
    road.push_back({"pick head", [](LobbyLayer& hub, Fields& fields) {
                        SelectAvatarLayer* picker = pickerOf(hub);
                        if (!picker) return false;
                        // Heads are tagged from 0 and selected by ids from 1, so the touch item 3
                        // must give 4. The tap is repeated until the picker reports it.
                        if (picker->getSelected() == 4) {
                            fields.push_back({"face", 4});
                            return true;
                        }
                        Screen::tapShown(Screen::menuItem(picker, SelectAvatarLayer::kTagTouch0 + 3));
                        return false;
                    }});
    // While the picker shows, its OK is tapped; afterwards both the stored face and the one the
    // editor displays are logged side by side, without the step comparing them.
    road.push_back({"picker ok", [](LobbyLayer& hub, Fields& fields) {
                        if (SelectAvatarLayer* picker = pickerOf(hub)) {
                            Screen::tapShown(Screen::menuItem(picker, SelectAvatarLayer::kTagOk));
                            return false;
                        }
                        EditProfileLayer* editor = editorOf(hub);
                        if (!editor) return false;
                        fields.push_back({"face", UserData::getInstance()->getSysFaceID()});
                        fields.push_back({"head", editor->getFaceId()});
                        return true;
                    }});
    road.push_back(closeDialog(
        "close editor", [](LobbyLayer& hub) -> lm::Node* { return editorOf(hub); }, EditProfileLayer::kTagClose));
    // Written out rather than made by closeDialog because it has to hold the tap back while the
    // spinner shows, which would take it.
    road.push_back({"close profile", [](LobbyLayer& hub, Fields&) {
                        lm::Node* profile = hub.getChildByTag(LobbyLayer::kTagProfile);
                        if (!profile) return true;
                        if (settled()) Screen::tapShown(Screen::menuItem(profile, ProfileLayer::kTagClose));
                        return false;
                    }});
}

// The order is part of the script. The daily reward comes first because it shows with the lobby,
// the friends stay open for the gifts, and the banner follows the accepted gift.
std::vector<LobbyTourVisit::Step> LobbyTourVisit::road() {
    std::vector<Step> road;
    dailyReward(road);
    wheel(road);
    rankings(road);
    friendCard(road);
    gifts(road);
    banner(road);
    avatar(road);
    rewards(road);
    return road;
}

void LobbyTourVisit::update(double elapsed) {
    if (m_done) return;
    // Null until the lobby has settled. Nothing is tried before that, so a step never sees a lobby
    // that is absent or still coming in.
    LobbyLayer* hub = Screen::settledLobby(m_lobbySince, elapsed);
    if (!hub) return;
    // The end is noticed one update after the last step, when no step is left to take.
    if (m_next >= m_road.size()) {
        finish(true);
        return;
    }
    const Step& step = m_road[m_next];
    // The clock of a step starts after its settle time: begun at 10.0 with a settle of 0.5, it is
    // first tried at 10.5 and the time limit counts from there. A value of -1 marks a step not
    // begun.
    if (m_stepSince < 0) m_stepSince = elapsed + step.settle;
    // m_lastTry is not reset between steps, so a new step also waits out the interval after the
    // last try. That keeps two taps from following each other in neighbouring frames.
    if (elapsed < m_stepSince || elapsed - m_lastTry < kTryEvery) return;
    m_lastTry = elapsed;
    // Made anew for each try, so fields filled by an action that then returned false do not reach
    // the journal.
    Fields fields{{"event", step.event}};
    if (step.act(*hub, fields)) {
        lm::Journal::instance().record("auto", fields);
        ++m_next;
        m_stepSince = -1;
        return;
    }
    // Tested after the try, so a step gets a last chance before it is given up. The steps behind
    // it are not tried, as they build on the dialog it should have opened or closed.
    if (elapsed - m_stepSince > kStepTime) {
        lm::Journal::instance().record("auto", {{"event", "lobby step not done"}, {"step", step.event}});
        finish(false);
    }
}

// Final: update returns at once from then on, and the steps left are not run.
void LobbyTourVisit::finish(bool complete) {
    m_done = true;
    m_complete = complete;
}
