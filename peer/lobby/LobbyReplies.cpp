/*
 * Builds the JSON text of lobby replies and pushes from fixed values, with a few keys taken from
 * the request. For reads the request's "type", ReplyType turns it into a reply type, and Record
 * starts an object with "type" and "succ" and lets the matching function of the Fills table add
 * the rest. ActivityList, TaskList and SmsShare build their object with Reply and Printed instead;
 * TaskClaim does so for a refusal and goes through Record when the claim is paid. Nothing is kept
 * between calls but two constant tables, and the trees a call parses or builds are deleted before
 * it returns.
 */
#include "peer/lobby/LobbyReplies.h"

#include <cjson/cJSON.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

namespace peer {

namespace {

using Fill = std::function<void(cJSON* reply, const cJSON* request)>;

// Num and Str may be given the c_str() of a temporary, as the loops below do: cJSON copies the
// key, and Str's text too, before the call returns.
void Num(cJSON* o, const char* key, double v) { cJSON_AddNumberToObject(o, key, v); }
void Str(cJSON* o, const char* key, const char* v) { cJSON_AddStringToObject(o, key, v); }
cJSON* List(cJSON* o, const char* key) { return cJSON_AddArrayToObject(o, key); }
// The new object is attached before it is filled, so keys added later through the returned pointer
// still land in the reply. The list owns it; a caller must not delete it.
cJSON* Element(cJSON* list) {
    cJSON* e = cJSON_CreateObject();
    cJSON_AddItemToArray(list, e);
    return e;
}
// Gives the fallback when there is no request, no such key or a value that is not a number, as
// cJSON_IsNumber is false for null. valueint drops decimals and is clamped to the range of int, so
// 7.9 reads as 7.
int IntOf(const cJSON* request, const char* key, int fallback) {
    const cJSON* item = request ? cJSON_GetObjectItemCaseSensitive(request, key) : nullptr;
    return cJSON_IsNumber(item) ? item->valueint : fallback;
}
// Copies the value whatever its type, nested items included. The duplicate is needed because
// Record deletes the request's tree on its own; the original item hung into the reply would have
// two owners. A key the request lacks is left out of the reply.
void Echo(cJSON* reply, const cJSON* request, const char* key) {
    const cJSON* item = request ? cJSON_GetObjectItemCaseSensitive(request, key) : nullptr;
    if (item) cJSON_AddItemToObject(reply, key, cJSON_Duplicate(item, 1));
}

// Totals after a purchase or claim: "gold" as text, "gem".
void Totals(cJSON* o) {
    // The total is above 2147483647, so as text it keeps its eleven digits even for a reader that
    // holds numbers in 32 bits.
    Str(o, "gold", LobbyReplies::kGold);
    Num(o, "gem", LobbyReplies::kGem);
}
// The unnamed second parameter gives this the signature of Fill, so the table can name it directly
// for the plain claims; "receiveActivityAwardRsp" calls it and then adds its own key.
void Claim(cJSON* o, const cJSON*) {
    Totals(o);
    Num(o, "addGold", LobbyReplies::kAddGold);
    Num(o, "addGem", LobbyReplies::kAddGem);
}
// Hangs a nested object on o, which is the reply itself for the user and cup records but a list
// element in the top list. The three colour numbers are the same for each title and keep this
// order.
void Title(cJSON* o, int id, const char* name) {
    cJSON* title = cJSON_AddObjectToObject(o, "title");
    Num(title, "id", id);
    Str(title, "name", name);
    cJSON* color = List(title, "color");
    for (int c : {200, 100, 50}) cJSON_AddItemToArray(color, cJSON_CreateNumber(c));
}
// One cup of "getCupInfoRsp", its status 1.
struct CupFields {
    int id;
    const char* name;
    const char* description;
    // The struct is filled by position: in the first cup below, 1, 500, 2, 1, 5, 10 are gem 1,
    // gold 500, count 2, grade 1, nextCount 5 and skill 10. All six are int, so a swapped pair
    // still compiles.
    int gem, gold, count, grade, nextCount, skill;
};
void Cup(cJSON* cups, const CupFields& c) {
    cJSON* e = Element(cups);
    Num(e, "ID", c.id);
    Str(e, "Name", c.name);
    Str(e, "Description", c.description);
    Num(e, "gem", c.gem);
    Num(e, "gold", c.gold);
    Num(e, "count", c.count);
    Num(e, "grade", c.grade);
    Num(e, "nextCount", c.nextCount);
    Num(e, "status", 1);
    Num(e, "skill", c.skill);
}
// Keys common to the entries of the top list, the friend list and the gifting list. "utype" and
// "faceid" are the same for everyone, so a caller adds only what sets its list apart.
void Identity(cJSON* e, int userId, const char* nickname, int gender) {
    Num(e, "userId", userId);
    Str(e, "nickname", nickname);
    Num(e, "gender", gender);
    Num(e, "utype", 1);
    Num(e, "faceid", 3);
}
// The three counts are plain ints told apart by position only: 600, 0, 1, 0 means 600 gold and one
// dj_huanpai.
void Award(cJSON* o, const char* key, int gold, int zhanbu, int huanpai, int toushi) {
    cJSON* a = cJSON_AddObjectToObject(o, key);
    Num(a, "gold", gold);
    Num(a, "dj_zhanbu", zhanbu);
    Num(a, "dj_huanpai", huanpai);
    Num(a, "dj_toushi", toushi);
}

// One task of a list: target 10, done when its award is ready.
void TaskElement(cJSON* list, const char* name, const LobbyReplies::Task& t) {
    cJSON* e = Element(list);
    Str(e, "name", name);
    Str(e, "des", "task");
    Num(e, "taskId", t.id);
    Str(e, "gold", "2000");
    Num(e, "gem", 1);
    Num(e, "nums", 10);
    // The count follows the ready flag: with fs 1 it is 10, equal to "nums", otherwise 4 and short
    // of it. gs has no influence, so a task with fs 0 and gs 1 also shows 4.
    Num(e, "ct", t.fs ? 10 : 4);
    Num(e, "fs", t.fs);
    Num(e, "gs", t.gs);
    Num(e, "tt", t.tt);
    Num(e, "gc", 1);
    Num(e, "ut", 0);
}

// A slot machine's bet levels: least gold, level of 3, the upgrade's gems and text, the wagers.
void SlotLevels(cJSON* o, int level, std::initializer_list<int> wagers) {
    Num(o, "minGold", 1000);
    // The level is written as given and not compared with "maxLevel"; the callers pass 1 and 2.
    Num(o, "level", level);
    Num(o, "maxLevel", 3);
    Num(o, "gradeGemCost", 20);
    Str(o, "gradeTip", "Raise your bet levels for 20 gems?");
    cJSON* list = List(o, "wagers");
    for (int w : wagers) cJSON_AddItemToArray(list, cJSON_CreateNumber(w));
}
void TwoCards(cJSON* o, int a, int b) {
    cJSON* list = List(o, "pokers");
    cJSON_AddItemToArray(list, cJSON_CreateNumber(a));
    cJSON_AddItemToArray(list, cJSON_CreateNumber(b));
}

// Maps an exact reply or push type to the function that adds its keys. The table is built on the
// first call and only read afterwards. The functions capture nothing, so their output depends on
// the request alone. That request may be null, so a new entry has to read it through IntOf or
// Echo, or check it first as "SpeakerMessagePush" does.
const std::map<std::string, Fill>& Fills() {
    static const std::map<std::string, Fill> fills = {
        {"getEventNotifyRsp",
         [](cJSON* o, const cJSON*) {
             // Neighbours differ, so a flag read into its neighbour shows.
             Num(o, "hasVipReward", 1);
             Num(o, "hasHVipReward", 0);
             Num(o, "hasExchangableItem", 1);
             Num(o, "hasTaskReward", 0);
             Num(o, "hasSystemTaskReward", 1);
             Num(o, "hasRecyclableTaskReward", 0);
             Num(o, "newActivityItem", 1);
             Num(o, "hasActivityReward", 0);
             Num(o, "hasCupReward", 1);
         }},
        {"returnToTheLobbyRsp", [](cJSON* o, const cJSON*) { Num(o, "pop-up", 1); }},
        {"getQuitMsgRsp",
         [](cJSON* o, const cJSON*) {
             Str(o, "msg1", "Leaving already?");
             Str(o, "msg2", "Your daily reward waits");
             Str(o, "msg3", "See you");
             Num(o, "pop-up", 1);
         }},
        {"getUserInfoRsp",
         [](cJSON* o, const cJSON* request) {
             // The id asked for comes back under another key: "friendUserID" 601 gives "userId"
             // 601, and a request without it gives 42. The rest of the profile is the same for any
             // id.
             Num(o, "userId", IntOf(request, "friendUserID", 42));
             Str(o, "nickname", "Lobby Ann");
             Str(o, "location", "Oslo");
             Num(o, "country_id", 47);
             Str(o, "winRate", "52%");
             Str(o, "sign", "all in");
             Num(o, "vip", 2);
             Num(o, "hvip", 1);
             Totals(o);
             Num(o, "gender", 1);
             Num(o, "maxWinDaily", 90000);
             Num(o, "cupsCount", 5);
             Num(o, "faceid", 4);
             Num(o, "tikt", LobbyReplies::kTikt);
             Num(o, "maxWinOnce", 40000);
             Str(o, "bestCards", "Royal flush");
             cJSON* gifts = cJSON_AddObjectToObject(o, "gifts");
             // The keys are the numbers as text, "1" with 10 up to "5" with 50, in an object and
             // not an array.
             for (int k = 1; k <= 5; ++k) Num(gifts, std::to_string(k).c_str(), 10 * k);
             cJSON* cups = List(o, "cups");
             cJSON* cup = Element(cups);
             Num(cup, "cupId", 12);
             Str(cup, "name", "First win");
             Title(o, 3, "Shark");
         }},
        {"modifyProfileRsp",
         [](cJSON* o, const cJSON* request) {
             // Only keys present in the request come back, in this order and not the request's.
             // With just "faceid" and "gender" sent, the reply holds "gender", then "faceid",
             // after "type" and "succ".
             for (const char* key : {"gender", "nickname", "sign", "location", "faceid"}) Echo(o, request, key);
         }},
        {"getGoldPackageRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* list = List(o, "list");
             // Both amounts grow with the id, so the entries can be told apart: id 1 is 100000
             // gold for 10 gems, id 2 is 200000 for 20.
             for (int i = 1; i <= 2; ++i) {
                 cJSON* e = Element(list);
                 Num(e, "id", i);
                 Num(e, "gold", 100000 * i);
                 Num(e, "costGem", 10 * i);
             }
         }},
        {"buyGoldPackageRsp", [](cJSON* o, const cJSON*) { Totals(o); }},
        {"getCommodityRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "dj_huanpai", 1);
             Num(o, "dj_toushi", 2);
             Num(o, "dj_zhanbu", 3);
             cJSON* list = List(o, "list");
             cJSON* e = Element(list);
             Num(e, "id", 9);
             Num(e, "costGem", 15);
             Str(e, "name", "Card change x5");
             cJSON* obj = cJSON_AddObjectToObject(e, "obj");
             Num(obj, "exGold", 2000);
             Num(obj, "djNum", 5);
         }},
        {"buyCommodityRsp",
         [](cJSON* o, const cJSON*) {
             Totals(o);
             // Agrees with "getCommodityRsp": its dj_huanpai of 1 plus the "djNum" of 5 makes 6,
             // while the other two counts stay at 2 and 3. Change the two records together.
             Num(o, "dj_huanpai", 6);
             Num(o, "dj_toushi", 2);
             Num(o, "dj_zhanbu", 3);
         }},
        {"exchangeGoodsRsp",
         [](cJSON* o, const cJSON*) {
             Totals(o);
             Num(o, "tikt", LobbyReplies::kTikt);
         }},
        {"getGemPackageRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* list = List(o, "list");
             // Each value carries its id: entry 2 has gem 200, gemNow 300, price "$2.99" and pkgid
             // "pkg2", so a value read from the wrong entry or key shows.
             for (int i = 1; i <= 3; ++i) {
                 cJSON* e = Element(list);
                 Num(e, "id", i);
                 Num(e, "gem", 100 * i);
                 Num(e, "gemNow", 150 * i);
                 Str(e, "price", ("$" + std::to_string(i) + ".99").c_str());
                 Str(e, "pkgid", ("pkg" + std::to_string(i)).c_str());
                 Str(e, "svcid", ("svc" + std::to_string(i)).c_str());
                 Str(e, "inapps", ("gems_" + std::to_string(i)).c_str());
             }
             Num(o, "saleId", 77);
             // Num takes a double, so the fraction is kept; the 3.0 below it is printed as 3.
             Num(o, "saleNowPrice", 1.5);
             Num(o, "salePrice", 3.0);
             Num(o, "saleGem", 500);
             Str(o, "salePkgid", "salepkg");
             Str(o, "saleSvcid", "salesvc");
             Str(o, "saleInapps", "gems_sale");
             Num(o, "saleStatus", 0);
         }},
        {"updateNewTagRsp", [](cJSON* o, const cJSON*) { Str(o, "gold", LobbyReplies::kGold); }},
        {"getVIPAwardInfoRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "goldAward", 3000);
             Num(o, "gemAward", 2);
             Str(o, "tips", "VIP tips");
             Num(o, "currVIP", 2);
             Num(o, "nextVIP", 3);
             Num(o, "moreAmount", 60);
             cJSON* list = List(o, "vipInfo");
             cJSON* e = Element(list);
             Str(e, "name", "VIP 2");
             Num(e, "gem", 20);
             Num(e, "gold", 3000);
             Num(e, "monthAmount", 100);
             Num(e, "uvg", 2);
         }},
        {"getVIPAwardRsp", Claim},
        {"getHVIPAwardInfoRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "goldAward", 8000);
             Num(o, "gemAward", 6);
             Num(o, "isGemVIP", 1);
             Str(o, "tips", "High VIP tips");
             cJSON* list = List(o, "hvipinfo");
             cJSON* e = Element(list);
             Str(e, "name", "Gold");
             Num(e, "gem", 30);
             Num(e, "gold", 8000);
             Num(e, "minAmount", 1000);
             Num(e, "maxAmount", 0);
         }},
        {"getHVIPAwardRsp", Claim},
        {"getTaskInfoRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* list = List(o, "list");
             // The braces give id, tt, fs, gs in that order. Of these three only task 11 has fs 1
             // and gs 0, the pair TaskClaim asks for before it pays.
             TaskElement(list, "Play 10 hands", {11, 2, 1, 0});
             TaskElement(list, "Win a showdown", {12, 2, 0, 0});
             TaskElement(list, "Bind your account", {31, 3, 0, 1});
         }},
        {"receiveTaskAwardRsp", Claim},
        {"getActivityInfoRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* e = Element(List(o, "list"));
             Str(e, "title", "New year");
             Str(e, "info", "Double gold");
             Str(e, "icon", "/act/5.png");
             Str(e, "startTime", "2026-12-30");
             Str(e, "endTime", "2027-01-02");
             Num(e, "id", 5);
             Num(e, "canReceive", 1);
         }},
        {"getActivityDetailRsp",
         [](cJSON* o, const cJSON* request) {
             Str(o, "pic", "/act/5_detail.png");
             Str(o, "title", "New year");
             Str(o, "info", "Double gold");
             Str(o, "extInfo", "all week");
             Str(o, "details", "Play to win");
             Num(o, "canReceive", 1);
             Num(o, "rewardType", 0);
             Num(o, "actionId", 20001);
             Str(o, "activityTime", "2026-12-30 - 2027-01-02");
             // Only the id follows the request; title, picture and dates remain those of activity
             // 5, which is also the id used when "activityId" is missing.
             Num(o, "id", IntOf(request, "activityId", 5));
         }},
        {"receiveActivityAwardRsp",
         [](cJSON* o, const cJSON* request) {
             Claim(o, request);
             Num(o, "tikt", LobbyReplies::kTikt);
         }},
        {"getCupInfoRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "skill", 120);
             Num(o, "cupNum", 3);
             Num(o, "goldAward", 1000);
             Num(o, "gemAward", 1);
             Title(o, 2, "Collector");
             cJSON* cups = List(o, "cups");
             Cup(cups, {4, "Full house", "Win with a full house", 1, 500, 2, 1, 5, 10});
             // The table peer's cup (5000 of cup 5, level 3).
             Cup(cups, {5, "Sit and Go", "Win three hands in a row", 0, 20000, 3, 3, 6, 30});
         }},
        {"receiveCupAwardRsp", Claim},
        {"getTopListRsp",
         [](cJSON* o, const cJSON* request) {
             // Echoes the list asked for, or 1 without a "topId"; the single entry below is the
             // same for every list.
             Num(o, "topId", IntOf(request, "topId", 1));
             Str(o, "myNumber", "12,000");
             Num(o, "myPlace", 8);
             Str(o, "title", "Richest");
             cJSON* e = Element(List(o, "list"));
             Identity(e, 501, "Top Tom", 2);
             Num(e, "place", 1);
             Num(e, "country_id", 1);
             Str(e, "extInfo1", "900,000");
             Str(e, "extInfo2", "x");
             // Within the entry "title" is an object with id, name and colour, while the reply's
             // own "title" above is a text. The two do not clash because they sit at different
             // depths.
             Title(e, 1, "King");
         }},
        {"SmsShareInitRsp",
         [](cJSON* o, const cJSON*) {
             Str(o, "smscontent", "Play with me");
             Str(o, "downurl", "http://example.invalid/get");
         }},
        {"getFriendListRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* e = Element(List(o, "list"));
             Identity(e, 601, "Friend Fay", 1);
             Num(e, "vip", 1);
             Num(e, "online", 1);
             Str(e, "gold", "7000");
         }},
        {"getGiftingListRsp",
         [](cJSON* o, const cJSON*) {
             cJSON* list = List(o, "list");
             cJSON* e = Element(list);
             Identity(e, 602, "Friend Gus", 2);
             Num(e, "giftingStatus", 1);
             Num(e, "gold", 800);  // a present's gold: a plain number
             // A friend's gold to accept.
             cJSON* sent = Element(list);
             Identity(sent, 603, "Friend Hal", 1);
             Num(sent, "giftingStatus", 2);
             Num(sent, "gold", 500);
         }},
        {"sendOrAcceptRsp", [](cJSON* o, const cJSON*) { Str(o, "gold", LobbyReplies::kGold); }},
        {"SendSpeakerMessageRsp", [](cJSON* o, const cJSON*) { Num(o, "gold", 450000); }},
        {"hasOnlineRewardRsp",
         [](cJSON* o, const cJSON* request) {
             Num(o, "what", IntOf(request, "what", 0));
             Num(o, "freeLottery", 1);
             Num(o, "wait", 30);
             // The same 600 is paid as the award's gold in "getOnlineRewardRsp"; keep the two
             // equal.
             Num(o, "onlineRewardGold", 600);
         }},
        {"getOnlineRewardRsp",
         [](cJSON* o, const cJSON*) {
             Str(o, "gold", LobbyReplies::kGold);
             Award(o, "award", 600, 0, 1, 0);
         }},
        {"LotteryInitRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "freeMode", 1);
             Num(o, "firstRun", 0);
             cJSON* cost = cJSON_AddObjectToObject(o, "gemCost");
             // The cost is keyed by level as text: "0" costs 0, "1" costs 5, "2" costs 10 and "3"
             // costs 15.
             for (int k = 0; k < 4; ++k) Num(cost, std::to_string(k).c_str(), k * 5);
             cJSON* items = List(o, "items");
             for (int level = 0; level < 4; ++level) {
                 cJSON* row = cJSON_CreateArray();
                 for (int sector = 0; sector < 16; ++sector)
                     cJSON_AddItemToArray(row, cJSON_CreateNumber(1000 * (level + 1) + sector));
                 cJSON_AddItemToArray(items, row);
             }
         }},
        {"LotteryRunRsp",
         [](cJSON* o, const cJSON* request) {
             Totals(o);
             // The result moves with the requested level, so a level that was not sent or was
             // misread shows: level 2 gives 5, no level gives 3.
             Num(o, "gidx", 3 + IntOf(request, "level", 0));
             Num(o, "ggold", 4000);
             Num(o, "bigAward", 0);
         }},
        // The slot machine: its levels and wagers, a round of two cards, the jackpot pool.
        {"SlotsInitRsp",
         [](cJSON* o, const cJSON*) {
             SlotLevels(o, 1, {100, 500, 1000});
         }},
        {"SlotsStartRsp",
         [](cJSON* o, const cJSON*) {
             TwoCards(o, LobbyReplies::kSlotCard0, LobbyReplies::kSlotCard1);
             Num(o, "pokerType", 2);
             Str(o, "gold", LobbyReplies::kGold);
         }},
        {"SlotsChangeRsp",
         [](cJSON* o, const cJSON* request) {
             // Echoes which card was to be changed, 0 if the request does not say; the new card is
             // the same for either.
             Num(o, "index", IntOf(request, "index", 0));
             Num(o, "newPoker", LobbyReplies::kSlotNewCard);
             Num(o, "pokerType", 3);
             Str(o, "gold", LobbyReplies::kGold);
         }},
        {"SlotsEndRsp",
         [](cJSON* o, const cJSON*) {
             Num(o, "pokerType", 3);
             Num(o, "wingold", LobbyReplies::kAddGold);
             Str(o, "gold", LobbyReplies::kGold);
         }},
        {"SlotsGradeRsp",
         [](cJSON* o, const cJSON*) {
             Str(o, "emsg", "Bet level 2");
             // The reply repeats the whole set of level keys with the new level and one wager more
             // than "SlotsInitRsp" lists, so a client can replace its old set with this one.
             SlotLevels(o, 2, {100, 500, 1000, 5000});
             Num(o, "gem", LobbyReplies::kGem);
         }},
        {"joinOnlineGoldRsp",
         [](cJSON* o, const cJSON*) {
             Str(o, "goldpool", LobbyReplies::kPool);
             TwoCards(o, LobbyReplies::kPoolCard0, LobbyReplies::kPoolCard1);
         }},
        {"OGPStartPush",
         [](cJSON* o, const cJSON*) {
             // Types ending in "Push" never come out of For, since ReplyType only builds names
             // ending in "Rsp"; a caller gets them by naming the type to Record.
             Str(o, "goldpool", LobbyReplies::kPool);
             TwoCards(o, LobbyReplies::kPoolCard0, LobbyReplies::kPoolCard1);
         }},
        {"OGPChangePush", [](cJSON* o, const cJSON*) { Str(o, "goldpool", LobbyReplies::kPool); }},
        {"OGPAwardPush", [](cJSON* o, const cJSON*) { Str(o, "gold", LobbyReplies::kPool); }},
        {"SlotsAwardPush", [](cJSON* o, const cJSON*) { Str(o, "msg", "Ann won the jackpot!"); }},
        // Pushes.
        // A paid line goes to every client: the request's text under the sender.
        {"SpeakerMessagePush",
         [](cJSON* o, const cJSON* request) {
             cJSON* e = Element(List(o, "list"));
             Num(e, "sender", 1);
             Str(e, "senderName", "player");
             Num(e, "faceid", 3);
             Num(e, "class", 1);
             Str(e, "senderCountryId", "cn");
             const cJSON* content = request ? cJSON_GetObjectItemCaseSensitive(request, "content") : nullptr;
             // A missing request, a missing key or a value that is not a string gives an empty
             // text, so the "content" key is there in each case.
             Str(e, "content", cJSON_IsString(content) && content->valuestring ? content->valuestring : "");
         }},
        {"OtherMessagePush",
         [](cJSON* o, const cJSON*) {
             Num(o, "currentActivity", 5);
             // The dot belongs to the key's name: this is one flat key, not an object "zrmm" with
             // a member. The same goes for "lianxu.count".
             Num(o, "zrmm.show3rdfeeicon", 1);
             Num(o, "nofee", 1);
             Num(o, "firstFeeGiftDays", 7);
             Num(o, "firstFeeGiftGold", 70000);
             Num(o, "spkrPrice", 50000);
             Num(o, "dailyRewardGold", 2000);
             Num(o, "feeway", 5);
             Num(o, "onlineRewardDelay", 300);
             Num(o, "hasGifting", 1);
             Num(o, "lianxu.count", 3);
             Num(o, "freeLottery", 1);
             // The gold equals "dailyRewardGold" above, so both places tell the client the same
             // reward.
             Award(o, "dailyReward", 2000, 0, 1, 0);
             cJSON* events = List(o, "events");
             // The event names are two of the flag keys that "getEventNotifyRsp" carries.
             cJSON_AddItemToArray(events, cJSON_CreateString("hasTaskReward"));
             cJSON_AddItemToArray(events, cJSON_CreateString("hasCupReward"));
             cJSON* awards = List(o, "awards");
             for (int day = 1; day <= 5; ++day) {
                 cJSON* a = Element(awards);
                 Num(a, "gold", 1000 * day);
                 // The comparison becomes 1 or 0. Days 1 and 2 bring gold alone, and days 3, 4 and
                 // 5 add one item each, a different one each day: day 4 is 4000 gold and one
                 // dj_huanpai.
                 Num(a, "dj_zhanbu", day == 3);
                 Num(a, "dj_huanpai", day == 4);
                 Num(a, "dj_toushi", day == 5);
             }
         }},
        // A payment received: the totals after it and the amount paid.
        {"FeePush",
         [](cJSON* o, const cJSON*) {
             Num(o, "status", 0);
             Totals(o);
             Num(o, "amount", 4.99);
         }},
        {"SystemPostPush",
         [](cJSON* o, const cJSON*) {
             Num(o, "actionId", 10001);
             Str(o, "actionName", "Shop");
             Num(o, "autoShow", 1);
             Num(o, "hideWhen", 0);
             Str(o, "info", "Gems at half price today");
             Str(o, "tips", "Sale");
             Num(o, "postId", 9);
         }},
        {"invitePush",
         [](cJSON* o, const cJSON*) {
             Num(o, "friendId", 601);
             Str(o, "nickname", "Friend Fay");
             Num(o, "gameId", 101);
             Str(o, "roomName", "Beginners 6");
             Num(o, "timeout", 30);
         }},
    };
    return fills;
}

// Requests the server takes without answering.
const std::set<std::string>& Unanswered() {
    static const std::set<std::string> types = {"inviteReq", "submitTaskDoneReq", "LotteryLeaveReq", "WinGoldReq"};
    return types;
}

}  // namespace

// Cuts the last three letters and appends "Rsp": "getCupInfoReq" has 13 letters, the first 10
// stay, and the result is "getCupInfoRsp". It does not check that the type is a known one, so
// "fooReq" gives "fooRsp".
std::string LobbyReplies::ReplyType(const std::string& requestType) {
    const std::string suffix = "Req";
    // The length test has to come before the compare: for a shorter text the unsigned subtraction
    // would wrap and compare would throw. It also turns away a bare "Req", which has no name
    // before the suffix.
    if (Unanswered().count(requestType) || requestType.size() <= suffix.size() ||
        requestType.compare(requestType.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return requestType.substr(0, requestType.size() - suffix.size()) + "Rsp";
}

// Writes "type" and "succ" first, then lets the table's function add its keys behind them. An
// unknown type is no error and leaves these two alone.
std::string LobbyReplies::Record(const std::string& type, const std::string& request) {
    cJSON* parsed = request.empty() ? nullptr : cJSON_ParseWithLength(request.data(), request.size());
    cJSON* reply = cJSON_CreateObject();
    Str(reply, "type", type.c_str());
    Num(reply, "succ", 0);
    auto it = Fills().find(type);
    // A request that is valid JSON but no object, such as an array, is passed on as null, so the
    // functions need to handle only an object or nothing. The parsed tree must outlive this call,
    // because they read from it.
    if (it != Fills().end()) it->second(reply, cJSON_IsObject(parsed) ? parsed : nullptr);
    char* printed = cJSON_PrintUnformatted(reply);
    // cJSON gives null when printing fails, and a std::string must not be built from null; the
    // result is then an empty text.
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(reply);
    cJSON_Delete(parsed);
    return out;
}

namespace {

// Takes over the reply and deletes it, so the caller must not touch the tree or anything hung in
// it afterwards.
std::string Printed(cJSON* reply) {
    char* printed = cJSON_PrintUnformatted(reply);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(reply);
    return out;
}

// Starts a record with the same two leading keys as Record; the caller owns the tree until it
// hands it to Printed.
cJSON* Reply(const char* type, int succ = 0) {
    cJSON* reply = cJSON_CreateObject();
    Str(reply, "type", type);
    Num(reply, "succ", succ);
    return reply;
}

}  // namespace

// Ids run on from kFirstActivity: a count of 3 gives 70, 71 and 72. A count of 0 or less gives an
// empty "list", not a missing one.
std::string LobbyReplies::ActivityList(int count) {
    cJSON* reply = Reply("getActivityInfoRsp");
    cJSON* list = List(reply, "list");
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(kFirstActivity + i);
        cJSON* e = Element(list);
        Str(e, "title", ("Activity " + id).c_str());
        Str(e, "info", "Play to win");
        Str(e, "icon", ("act/" + id + ".png").c_str());
        Str(e, "startTime", "2026-12-30");
        Str(e, "endTime", "2027-01-02");
        Num(e, "id", kFirstActivity + i);
        // The scripted activities have nothing to receive, whereas the fixed one in
        // "getActivityInfoRsp" sends 1.
        Num(e, "canReceive", 0);
    }
    return Printed(reply);
}

std::string LobbyReplies::TaskList(const std::vector<Task>& tasks) {
    cJSON* reply = Reply("getTaskInfoRsp");
    cJSON* list = List(reply, "list");
    for (const Task& t : tasks) TaskElement(list, ("Task " + std::to_string(t.id)).c_str(), t);
    return Printed(reply);
}

// Looks for a listed task with the requested id that is ready and unclaimed. The list is not
// changed, so the same claim is paid again until the caller passes a list with gs set to 1.
std::string LobbyReplies::TaskClaim(const std::string& request, const std::vector<Task>& tasks) {
    cJSON* parsed = cJSON_ParseWithLength(request.data(), request.size());
    // A missing or non-numeric "taskId" becomes -1, which matches no task unless the list holds
    // one with that id, and so ends in the refusal.
    const int id = IntOf(cJSON_IsObject(parsed) ? parsed : nullptr, "taskId", -1);
    cJSON_Delete(parsed);
    for (const Task& t : tasks)
        if (t.id == id && t.fs == 1 && t.gs == 0) return Record("receiveTaskAwardRsp", request);
    cJSON* reply = Reply("receiveTaskAwardRsp", 1);
    Str(reply, "emsg", kClaimRefused);
    return Printed(reply);
}

std::string LobbyReplies::SmsShare(const std::string& content, const std::string& url) {
    cJSON* reply = Reply("SmsShareInitRsp");
    Str(reply, "smscontent", content.c_str());
    Str(reply, "downurl", url.c_str());
    return Printed(reply);
}

// Gives one record or none. The single-quoted heartbeat is not JSON to cJSON, so it ends with an
// empty type and no reply, just as broken text does.
std::vector<std::string> LobbyReplies::For(const std::string& request) {
    cJSON* root = cJSON_ParseWithLength(request.data(), request.size());
    const cJSON* type = cJSON_IsObject(root) ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
    // The type is copied out as a string because the tree it points into is deleted on the next
    // line; Record parses the request again for the values it needs.
    const std::string requestType = cJSON_IsString(type) && type->valuestring ? type->valuestring : "";
    cJSON_Delete(root);
    const std::string replyType = ReplyType(requestType);
    if (replyType.empty()) return {};
    return {Record(replyType, request)};
}

}  // namespace peer
