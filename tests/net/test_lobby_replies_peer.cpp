// The lobby replies through the peer: each request function's request reaches
// the peer's lobby side, which answers with its own record of the reply; the
// dispatcher hands it to the callback, and the client's record reads back the
// values the peer wrote. Pushes of any type reach the callbacks of their type.
#include "test_lobby_requests_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <functional>

#include "core/Settings.h"
#include "lm/Prefs.h"
#include "peer/lobby/LobbyReplies.h"
#include "protocol/BuyCommodityRsp.h"
#include "protocol/BuyGoldPackageRsp.h"
#include "protocol/ExchangeGoodsRsp.h"
#include "protocol/GetActivityDetailRsp.h"
#include "protocol/GetActivityInfoRsp.h"
#include "protocol/GetCommodityRsp.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetFriendListRsp.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/GetGiftGivingListRsp.h"
#include "protocol/GetGoldPackageRsp.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetHVIPAwardRsp.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/GetQuitMsgRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/GetTopListRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "protocol/GetVIPAwardRsp.h"
#include "protocol/GetWheelListRsp.h"
#include "protocol/GetWheelRunRsp.h"
#include "protocol/HasOnlineRewardRsp.h"
#include "protocol/InvitePush.h"
#include "protocol/ModifyProfileRsp.h"
#include "protocol/NewHandTeachOverRsp.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/ReceiveActivityAwardRsp.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/SendSpeakerRsp.h"
#include "protocol/SmsShareInitRsp.h"
#include "protocol/SystemPostPush.h"

using namespace conntest;
using namespace lobbyreq;

namespace {

using Call = std::function<void(MsgControl*, lm::Node*, SEL_ProtocolHandler)>;
using Check = std::function<void(const std::string& json)>;

// One row of the table that the first test walks. The call sends the request with the recorder as
// its target, the reply is the key the recorder must then hold, and the check gets the raw text of
// that reply and decodes it itself. The name serves only to label failures.
struct ReplyCase {
    const char* name;
    Call call;
    // Written out for each row because it can't be derived from the request function: getWheelRun
    // is answered by LotteryRunRsp, and sendNewHandTeachOverMsg by updateNewTagRsp.
    const char* reply;
    Check check;
};

// Turns reply text into a client record that the caller owns. Besides decoding, it expects the
// record's succ to be 0, so a check that does nothing but call it still tests something.
template <class Record>
std::unique_ptr<Record> decode(const std::string& json) {
    auto record = std::make_unique<Record>();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    record->decode(root);
    // The tree goes before the record is handed back, so what the checks read later must have been
    // taken out of it by the record's own decode.
    cJSON_Delete(root);
    // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns a record. After a failure here the caller's comparisons still run.
    EXPECT_EQ(record->getSucc(), 0);
    return record;
}

// Too large for 32 bits on purpose of the comparison: the largest signed 32-bit value is
// 2147483647, and this total cut to its low 32 bits would read 3755744309. A getter or a decode
// step that narrows the value therefore fails the rows that compare with it.
constexpr int64_t kGold = 12345678901LL;  // the peer's gold total, as text

// Builds the check shared by replies that carry new totals and the amounts added. The record type
// is the template argument, and a type fits if it has these four getters. The returned lambda
// captures nothing, so it can be stored in the table and run later.
template <class Record>
Check claim() {
    return [](const std::string& json) {
        auto r = decode<Record>(json);
        // All four comparisons are non-fatal, so one run shows every amount that is off.
        EXPECT_EQ(r->getGold(), kGold);
        EXPECT_EQ(r->getGem(), peer::LobbyReplies::kGem);
        EXPECT_EQ(r->getAddGold(), peer::LobbyReplies::kAddGold);
        EXPECT_EQ(r->getAddGem(), peer::LobbyReplies::kAddGem);
    };
}

// For replies where success is the whole expectation. The decoded record is dropped at once; the
// comparison of succ inside decode does the work.
Check status() {
    return [](const std::string& json) { decode<StatusRspMsg>(json); };
}
// The claim check plus the ticket total. It decodes the text twice, into two separate records,
// because the claim check keeps its record to itself.
Check activityClaim() {
    return [](const std::string& json) {
        claim<ReceiveActivityAwardRsp>()(json);
        // The record is a temporary that lives until the comparison is finished, so calling the
        // getter on it here is sound.
        EXPECT_EQ(decode<ReceiveActivityAwardRsp>(json)->getTikt(), peer::LobbyReplies::kTikt);
    };
}

// The parameters c, t and h exist only inside the lambda this makes, and the rows name t and h in
// their arguments, which is why a macro is used and not a function. Commas inside the call's own
// parentheses do not split the macro argument. Overloads are chosen by the order of the arguments:
// hasOnlineReward(1, t, h) and hasOnlineReward(t, h, 0) are two different calls.
#define CALL(expr) [](MsgControl* c, lm::Node* t, SEL_ProtocolHandler h) { c->expr; }

// The rows run in this order against one fixture, and some checks write to the Settings and
// UserData singletons, so a row that depends on a flag there has to set it first. A new row needs
// the request's own arguments, the exact reply key and a check that decodes the text.
std::vector<ReplyCase> Cases() {
    return {
        {"getUserInfo", CALL(getUserInfo(4711, t, h)), "getUserInfoRsp",
         [](const std::string& json) {
             auto r = decode<GetUserInfoRsp>(json);
             EXPECT_EQ(r->getUserId(), 4711);  // the peer answers for the user asked about
             EXPECT_EQ(r->getNickName(), "Lobby Ann");
             EXPECT_EQ(r->getLocation(), "Oslo");
             EXPECT_EQ(r->getContryId(), 47);
             EXPECT_EQ(r->getWinRate(), "52%");
             EXPECT_EQ(r->getVip(), 2);
             EXPECT_EQ(r->getVipZ(), 1);
             EXPECT_EQ(r->getGold(), kGold);
             EXPECT_EQ(r->getGem(), peer::LobbyReplies::kGem);
             EXPECT_EQ(r->getGender(), 1);
             EXPECT_EQ(r->getMaxWinDaily(), 90000);
             EXPECT_EQ(r->getCupsCount(), 5);
             EXPECT_EQ(r->getFaceID(), 4);
             EXPECT_EQ(r->getTikt(), peer::LobbyReplies::kTikt);
             EXPECT_EQ(r->getMaxWinOnce(), 40000);
             // Kinds 0 to 4 must read 10, 20, 30, 40 and 50. As the five values differ, counts
             // stored under the wrong kind are noticed.
             for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(r->getGiftCount(kind), 10 * (kind + 1));
             // A fatal assertion inside a check returns from that lambda alone. The test's loop
             // then goes on to unregister the callback and run the next row.
             ASSERT_NE(r->getCupItem(0), nullptr);
             EXPECT_EQ(r->getCupItem(0)->getCupId(), 12);
             // The second slot holds an object too, with id -1, and not a null pointer.
             EXPECT_EQ(r->getCupItem(1)->getCupId(), -1);
             EXPECT_EQ(r->getTitleInfo()->getTitleName(), "Shark");
         }},
        {"modifyProfile", CALL(modifyProfile(2, "Bea", "", "Rome", 5, t, h)), "modifyProfileRsp",
         [](const std::string& json) {
             // The values compared are those passed in the call: 2, "Bea", "Rome" and 5. The empty
             // third argument is not read back.
             auto r = decode<ModifyProfileRsp>(json);
             EXPECT_EQ(r->getGender(), 2);
             EXPECT_EQ(r->getNickName(), "Bea");
             EXPECT_EQ(r->getLocation(), "Rome");
             EXPECT_EQ(r->getFaceID(), 5);
         }},
        {"getGoldPackages", CALL(getGoldPackages(t, h)), "getGoldPackageRsp",
         [](const std::string& json) {
             auto r = decode<GetGoldPackageRsp>(json);
             auto list = r->getGoldPackages();
             // Fatal, because the lines below index the list: with fewer than two packages,
             // list[1] would reach past the end.
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[1]->getID(), 2);
             EXPECT_EQ(list[1]->getGold(), 200000);
             EXPECT_EQ(list[1]->getCostGem(), 20);
         }},
        {"buyGoldPackage", CALL(buyGoldPackage(2, t, h)), "buyGoldPackageRsp",
         [](const std::string& json) {
             auto r = decode<BuyGoldPackageRsp>(json);
             EXPECT_EQ(r->getGold(), kGold);
             EXPECT_EQ(r->getGem(), peer::LobbyReplies::kGem);
         }},
        {"getCommodity", CALL(getCommodity(t, h)), "getCommodityRsp",
         [](const std::string& json) {
             auto r = decode<GetCommodityRsp>(json);
             EXPECT_EQ(r->getDJ_HuanPai(), 1);
             EXPECT_EQ(r->getDJ_TouShi(), 2);
             EXPECT_EQ(r->getDJ_ZhanBu(), 3);
             auto list = r->getCommoditys();
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list[0]->getID(), 9);
             EXPECT_EQ(list[0]->getCostGem(), 15);
             EXPECT_EQ(list[0]->getName(), "Card change x5");
         }},
        {"buyCommodity", CALL(buyCommodity(9, t, h)), "buyCommodityRsp",
         [](const std::string& json) {
             auto r = decode<BuyCommodityRsp>(json);
             EXPECT_EQ(r->getGold(), kGold);
             EXPECT_EQ(r->getGem(), peer::LobbyReplies::kGem);
             // The getCommodity row reads 1 for this counter and the reply to the purchase reads
             // 6, while the other two stay at 2 and 3. Mixing up the three fields would show.
             EXPECT_EQ(r->getDJ_HuanPai(), 6);
             EXPECT_EQ(r->getDJ_TouShi(), 2);
             EXPECT_EQ(r->getDJ_ZhanBu(), 3);
         }},
        {"exchangeGoods", CALL(exchangeGoods(8, "Bo", "555", "777", "Main St 1", t, h)), "exchangeGoodsRsp",
         [](const std::string& json) {
             auto r = decode<ExchangeGoodsRsp>(json);
             EXPECT_EQ(r->getGold(), kGold);
             EXPECT_EQ(r->getTikt(), peer::LobbyReplies::kTikt);
         }},
        {"getGemPackages", CALL(getGemPackages(t, h)), "getGemPackageRsp",
         [](const std::string& json) {
             auto r = decode<GetGemPackageRsp>(json);
             auto list = r->getGemPackagesItem();
             ASSERT_EQ(list.size(), 3u);
             // Index 2 is the third package, and its texts end in 3 accordingly: pkg3, svc3,
             // gems_3. The two gem counts differ, 300 and 450, so swapping them fails.
             EXPECT_EQ(list[2]->getgem(), 300);
             EXPECT_EQ(list[2]->getgemNow(), 450);
             EXPECT_EQ(list[2]->getprice(), "$3.99");
             EXPECT_EQ(list[2]->getpkgid(), "pkg3");
             EXPECT_EQ(list[2]->getsvcid(), "svc3");
             EXPECT_EQ(list[2]->getinapps(), "gems_3");
             // The sale values sit on the reply record itself and not in the package list.
             EXPECT_EQ(r->getsaleID(), 77);
             // Compares with a small tolerance for rounding, as suits a float; 1.5 itself has an
             // exact binary form.
             EXPECT_FLOAT_EQ(r->getsaleNowPrice(), 1.5f);
             EXPECT_EQ(r->getsaleGem(), 500);
             EXPECT_EQ(r->getsaleInapps(), "gems_sale");
             EXPECT_EQ(r->getsaleStatus(), 0);
         }},
        {"sendNewHandTeachOverMsg", CALL(sendNewHandTeachOverMsg(t, h)), "updateNewTagRsp",
         [](const std::string& json) { EXPECT_EQ(decode<NewHandTeachOverRsp>(json)->getGold(), kGold); }},
        {"getVIPAwardInfo", CALL(getVIPAwardInfo(t, h)), "getVIPAwardInfoRsp",
         [](const std::string& json) {
             auto r = decode<GetVIPAwardInfoRsp>(json);
             EXPECT_EQ(r->getGoldAward(), 3000);
             EXPECT_EQ(r->getGemAward(), 2);
             EXPECT_EQ(r->getCurrVIP(), 2);
             EXPECT_EQ(r->getNextVIP(), 3);
             EXPECT_EQ(r->getMoreAmount(), 60);
             auto list = r->getVipInfoItems();
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list[0]->getMonthAmount(), 100);
             EXPECT_EQ(list[0]->getUvg(), 2);
         }},
        {"getVIPAward", CALL(getVIPAward(t, h)), "getVIPAwardRsp", claim<GetVIPAwardRsp>()},
        {"getHVIPAwardInfo", CALL(getHVIPAwardInfo(t, h)), "getHVIPAwardInfoRsp",
         [](const std::string& json) {
             auto r = decode<GetHVIPAwardInfoRsp>(json);
             EXPECT_EQ(r->getGoldAward(), 8000);
             EXPECT_EQ(r->getGemAward(), 6);
             EXPECT_EQ(r->getIsGemVIP(), 1);
             auto list = r->getHVipInfoItems();
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list[0]->getMinAmount(), 1000);
             EXPECT_EQ(list[0]->getMaxAmount(), 0);
         }},
        {"getHVIPAward", CALL(getHVIPAward(t, h)), "getHVIPAwardRsp", claim<GetHVIPAwardRsp>()},
        {"getTaskInfo", CALL(getTaskInfo(t, h)), "getTaskInfoRsp",
         [](const std::string& json) {
             Settings* settings = Settings::getInstance();
             // Raised beforehand so that the last expectation of this check means something:
             // decoding the reply has to lower the flag. Without this line a flag that was false
             // from the start would pass as well.
             settings->setHasSysTaskReward(true);
             // Decoding this reply does more than fill the record: it also updates the red point
             // flags in Settings, which are read below without any further call.
             auto r = decode<GetTaskInfoRsp>(json);
             ASSERT_EQ(r->getTaskInfoItems().size(), 3u);
             ASSERT_EQ(r->getSysTaskItems().size(), 1u);
             EXPECT_EQ(r->getSysTaskItems()[0]->getTaskId(), 31);
             EXPECT_EQ(r->getTaskInfoItems()[0]->getFs(), 1);
             // A daily task's award is ready; the system task's was claimed.
             EXPECT_TRUE(settings->getHasTaskReward());
             EXPECT_TRUE(settings->getHasDailyTaskReward());
             EXPECT_FALSE(settings->getHasSysTaskReward());
         }},
        {"receiveTaskAward", CALL(receiveTaskAward(11, t, h)), "receiveTaskAwardRsp", claim<ReceiveTaskAwardRsp>()},
        {"getActivityInfo", CALL(getActivityInfo(t, h)), "getActivityInfoRsp",
         [](const std::string& json) {
             auto r = decode<GetActivityInfoRsp>(json);  // owns the items
             auto list = r->getActInfoItems();
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list[0]->getID(), 5);
             EXPECT_EQ(list[0]->getIcon(), "/act/5.png");
             EXPECT_EQ(list[0]->getCanReceive(), 1);
         }},
        {"getActivityDetail", CALL(getActivityDetail(6, t, h)), "getActivityDetailRsp",
         [](const std::string& json) {
             auto r = decode<GetActivityDetailRsp>(json);
             // The id follows the request, which asked for 6, but the picture path below still
             // names 5. Changing the id in the call therefore changes this line and not the path.
             EXPECT_EQ(r->getID(), 6);
             EXPECT_EQ(r->getPic(), "/act/5_detail.png");
             EXPECT_EQ(r->getActionId(), 20001);
             EXPECT_EQ(r->getCanReceive(), 1);
         }},
        {"receiveActivityAward1", CALL(receiveActivityAward1(6, t, h)), "receiveActivityAwardRsp",
         [](const std::string& json) {
             claim<ReceiveActivityAwardRsp>()(json);
             EXPECT_EQ(decode<ReceiveActivityAwardRsp>(json)->getTikt(), peer::LobbyReplies::kTikt);
         }},
        {"getCupInfo", CALL(getCupInfo(t, h)), "getCupInfoRsp",
         [](const std::string& json) {
             auto r = decode<GetCupInfoRsp>(json);
             EXPECT_EQ(r->getSkill(), 120);
             EXPECT_EQ(r->getCupNum(), 3);
             EXPECT_EQ(r->getGoldAward(), 1000);
             EXPECT_EQ(r->getGemAward(), 1);
             auto cups = r->getCupInfoItems();
             ASSERT_EQ(cups.size(), 2u);
             EXPECT_EQ(cups[0]->getID(), 4);
             EXPECT_EQ(cups[0]->getNextCount(), 5);
             EXPECT_EQ(cups[0]->getStatus(), 1);
             EXPECT_EQ(cups[1]->getID(), 5);
             EXPECT_EQ(cups[1]->getGrade(), 3);
             EXPECT_EQ(cups[1]->getGem(), 0);
         }},
        {"receiveCupAward", CALL(receiveCupAward(t, h)), "receiveCupAwardRsp", claim<ReceiveCupAwardRsp>()},
        {"getTopList", CALL(getTopList(4, t, h)), "getTopListRsp",
         [](const std::string& json) {
             auto r = decode<GetTopListRsp>(json);
             EXPECT_EQ(r->getTopId(), 4);
             // The amount comes as text with its thousands separator, so it is compared as a
             // string and not as a number.
             EXPECT_EQ(r->getMyNumber(), "12,000");
             EXPECT_EQ(r->getMyPlace(), 8);
             auto rows = r->getRankInfoItems();
             ASSERT_EQ(rows.size(), 1u);
             EXPECT_EQ(rows[0]->getUserId(), 501);
             EXPECT_EQ(rows[0]->getPlace(), 1);
             EXPECT_EQ(rows[0]->getExtInfo1(), "900,000");
         }},
        {"smsShareInitReq", CALL(smsShareInitReq(t, h)), "SmsShareInitRsp",
         [](const std::string& json) {
             auto r = decode<SmsShareInitRsp>(json);
             EXPECT_EQ(r->getSmscontent(), "Play with me");
             EXPECT_EQ(r->getDownurl(), "http://example.invalid/get");
         }},
        {"getFriendList", CALL(getFriendList(t, h)), "getFriendListRsp",
         [](const std::string& json) {
             auto r = decode<GetFriendListRsp>(json);  // owns the items
             auto list = r->getFriendInfoItems();
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list[0]->getUserId(), 601);
             EXPECT_EQ(list[0]->getNickname(), "Friend Fay");
             EXPECT_EQ(list[0]->getOnline(), 1);
             EXPECT_EQ(list[0]->getGold(), 7000);
         }},
        {"getGiftGivingList", CALL(getGiftGivingList(t, h)), "getGiftingListRsp",
         [](const std::string& json) {
             auto r = decode<GetGiftGivingListRsp>(json);  // owns the items
             auto list = r->getGiftGivingInfoItems();
             ASSERT_EQ(list.size(), 2u);
             // The two entries differ in user, status and gold, so the comparison also catches
             // entries that arrive in the wrong order.
             EXPECT_EQ(list[0]->getUserId(), 602);
             EXPECT_EQ(list[0]->getGiftingStatus(), 1);
             EXPECT_EQ(list[0]->getGold(), 800);
             EXPECT_EQ(list[1]->getUserId(), 603);
             EXPECT_EQ(list[1]->getGiftingStatus(), 2);
             EXPECT_EQ(list[1]->getGold(), 500);
         }},
        {"getSendOrAccept", CALL(getSendOrAccept(602, t, h)), "sendOrAcceptRsp",
         [](const std::string& json) { EXPECT_EQ(decode<SendOrAcceptRsp>(json)->getGold(), kGold); }},
        {"sendSpeakerMsg", CALL(sendSpeakerMsg("hi", 1, t, h)), "SendSpeakerMessageRsp",
         [](const std::string& json) { EXPECT_EQ(decode<SendSpeakerRsp>(json)->getGold(), 450000); }},
        {"hasOnlineReward", CALL(hasOnlineReward(1, t, h)), "hasOnlineRewardRsp",
         [](const std::string& json) {
             auto r = decode<HasOnlineRewardRsp>(json);
             EXPECT_EQ(r->getWhat(), 1);
             EXPECT_EQ(r->getFreeLottery(), 1);
             EXPECT_EQ(r->getWait(), 30);
             EXPECT_EQ(r->getOnlineRewardGold(), 600);
         }},
        {"getOnlineReward", CALL(getOnlineReward(t, h)), "getOnlineRewardRsp",
         [](const std::string& json) {
             auto r = decode<GetOnlineRewardRsp>(json);
             EXPECT_EQ(r->getGold(), kGold);
             // The item is reached through a pointer, so a missing one has to end the check before
             // the two lines below use it.
             ASSERT_NE(r->getAwardsItem(), nullptr);
             EXPECT_EQ(r->getAwardsItem()->getGold(), 600);
             EXPECT_EQ(r->getAwardsItem()->getDj_huanpai(), 1);
         }},
        {"getWheelList", CALL(getWheelList(t, h)), "LotteryInitRsp",
         [](const std::string& json) {
             auto r = decode<GetWheelListRsp>(json);
             EXPECT_TRUE(r->getfreeMode());
             EXPECT_FALSE(r->getfirstRun());
             EXPECT_EQ(r->getGemCost(3), 15);
             EXPECT_EQ(r->getItem(2, 15), 3015);
         }},
        {"getWheelRun", CALL(getWheelRun(2, t, h)), "LotteryRunRsp",
         [](const std::string& json) {
             auto r = decode<GetWheelRunRsp>(json);
             EXPECT_EQ(r->getGold(), kGold);
             EXPECT_EQ(r->getendIndex(), 5);  // the peer's sector depends on the level asked
             EXPECT_EQ(r->getaddGold(), 4000);
             EXPECT_EQ(r->getbigAward(), 0);
         }},
        {"getEventNotify", CALL(getEventNotify(t, h)), "getEventNotifyRsp",
         [](const std::string& json) {
             UserData* user = UserData::getInstance();
             // The decoded record is a temporary that is gone after this statement. The flags
             // below are thus read from the user's own state, which outlives the reply.
             user->applyEventNotify(*decode<GetEventNotifyRsp>(json));
             // The nine expected flags alternate between true and false, so a flag copied from its
             // neighbour in this list gives a wrong value.
             EXPECT_TRUE(user->getHasVipReward());
             EXPECT_FALSE(user->getHasHVipReward());
             EXPECT_TRUE(user->getHasExchangableItem());
             EXPECT_FALSE(user->getHasTaskReward());
             EXPECT_TRUE(user->getHasSysTaskReward());
             EXPECT_FALSE(user->getHasDailyTaskReward());
             EXPECT_TRUE(user->getNewActivityItem());
             EXPECT_FALSE(user->getHasActivityReward());
             EXPECT_TRUE(user->getHasCupReward());
         }},
        {"returnToTheLobby", CALL(returnToTheLobby(t, h)), "returnToTheLobbyRsp",
         [](const std::string& json) { EXPECT_EQ(decode<ReturnToTheLobbyRsp>(json)->getPopUp(), 1); }},
        {"getQuitMsg", CALL(getQuitMsg(t, h)), "getQuitMsgRsp",
         [](const std::string& json) {
             auto r = decode<GetQuitMsgRsp>(json);
             EXPECT_EQ(r->getMsg1(), "Leaving already?");
             EXPECT_EQ(r->getMsg3(), "See you");
             EXPECT_EQ(r->getPopUp(), 1);
         }},
        {"addFriend", CALL(addFriend(601, t, h)), "addFriendRsp",
         [](const std::string& json) { decode<StatusRspMsg>(json); }},
        {"slotsInitReq", CALL(slotsInitReq(t, h)), "SlotsInitRsp",
         [](const std::string& json) { decode<StatusRspMsg>(json); }},
        {"sendUserMessage", CALL(sendUserMessage(601, "hi", t, h)), "sendUserMessageRsp", status()},
        {"receiveActivityAward2", CALL(receiveActivityAward2(6, "555", "555", t, h)), "receiveActivityAwardRsp",
         activityClaim()},
        {"receiveActivityAward3", CALL(receiveActivityAward3(6, "555", "Bo", "Main St 1", t, h)),
         "receiveActivityAwardRsp", activityClaim()},
        {"removeFriend", CALL(removeFriend(601, t, h)), "removeFriendRsp", status()},
        {"reportUserReq", CALL(reportUserReq(601, t, h)), "reportUserRsp", status()},
        {"slotsStartReq", CALL(slotsStartReq(500, t, h)), "SlotsStartRsp", status()},
        {"slotsChangeReq", CALL(slotsChangeReq(2, t, h)), "SlotsChangeRsp", status()},
        {"slotsEndReq", CALL(slotsEndReq(t, h)), "SlotsEndRsp", status()},
        {"slotsGradeReq", CALL(slotsGradeReq(t, h)), "SlotsGradeRsp", status()},
        {"joinOnlineGoldReq", CALL(joinOnlineGoldReq(t, h)), "joinOnlineGoldRsp", status()},
        {"leaveOnlineGoldReq", CALL(leaveOnlineGoldReq(t, h)), "leaveOnlineGoldRsp", status()},
        {"hasOnlineRewardCallbackFirst", CALL(hasOnlineReward(t, h, 0)), "hasOnlineRewardRsp", status()},
        {"getWheelRunCallbackFirst", CALL(getWheelRun(t, h, 1)), "LotteryRunRsp", status()},
    };
}

#undef CALL

// Adds private settings storage to the request fixture, since decoding some replies writes to the
// Settings singleton. Each test starts with a Settings object built anew and leaves none of its
// stored state to the next.
class LobbyRepliesThroughPeer : public LobbyRequestTest {
protected:
    void SetUp() override {
        // Replies set red points in the settings: those go to a file of this test.
        m_prefs = ::testing::TempDir() + "lobby_replies_prefs_" + std::to_string(::getpid()) + ".txt";
        // The path has to be in place before Settings is initialised below, or init would run
        // against whatever path was set earlier. The process id in the name keeps test processes
        // that run at the same time from sharing a file.
        lm::Prefs::instance().setPath(m_prefs);
        Settings::cleanup();
        Settings::getInstance()->init();
        // The base fixture comes last, so that the client it prepares finds Settings already
        // initialised.
        LobbyRequestTest::SetUp();
    }
    void TearDown() override {
        // Done before the base class takes its part down, while control can still be used, so that
        // no callback stays registered for the recorder. It also covers a test that stopped at a
        // fatal assertion before its own unregister call.
        control->unregCallbackForTarget(&recorder);
        LobbyRequestTest::TearDown();
        Settings::cleanup();
        // The file goes last, so that anything written during the steps above is removed with it.
        // The result is ignored because a file that was never created is no failure.
        std::remove(m_prefs.c_str());
    }
    std::string m_prefs;
};

// Runs the table one request at a time: send, wait for the reply, compare key and values,
// unregister. There is never more than one row's callback waiting.
TEST_F(LobbyRepliesThroughPeer, EachReplyReachesItsCallbackWithThePeersValues) {
    // The table is a temporary, but the range-based loop keeps it alive until the loop ends, so
    // the reference to the row stays valid.
    for (const ReplyCase& c : Cases()) {
        // Puts the row's name on failures raised in this scope, including those from inside the
        // check lambdas, whose own line numbers may be shared by many rows.
        SCOPED_TRACE(c.name);
        // The recorder collects over the whole test, so it is emptied here; otherwise the wait
        // below would be met by the previous row's reply and got[0] would be that old entry.
        recorder.got.clear();
        c.call(control, &recorder, onMessage);
        // Fatal in the test body, unlike in a check: a reply that fails to arrive ends the test
        // and the remaining rows are not run.
        ASSERT_TRUE(TickUntil(1, 5000));
        // The wait is for one message; this line also rules out that the same request led to a
        // second delivery by then.
        ASSERT_EQ(recorder.got.size(), 1u);
        EXPECT_EQ(recorder.got[0].key, c.reply);
        c.check(recorder.got[0].data);
        // Several rows share a reply key: receiveActivityAwardRsp occurs three times,
        // hasOnlineRewardRsp and LotteryRunRsp twice. Without this line an earlier row's
        // registration would still stand when the next reply of that type comes.
        control->unregCallbackForTarget(&recorder);
    }
}

// The type string decides where a push goes. SomeNewPush has no record class here, which shows
// that delivery does not depend on one.
TEST_F(LobbyRepliesThroughPeer, PushesOfAnyTypeReachTheCallbacksOfTheirType) {
    control->regMsgCallback("OtherMessagePush", &recorder, onMessage);
    control->regMsgCallback("invitePush", &recorder, onMessage);
    control->regMsgCallback("SomeNewPush", &recorder, onMessage);
    // A request first, so that the lobby connection stands.
    control->getQuitMsg(&recorder, onMessage);
    // The reply to this request becomes got[0], which is why the pushes are looked up from index 1
    // on.
    ASSERT_TRUE(TickUntil(1, 5000));
    // The peer's view of the connection is checked as well, since the pushes start from its side.
    // Each push below is then expected to return 1, in line with the one open connection.
    ASSERT_TRUE(WaitFor([&] { return lobby.OpenConnections() == 1; }));
    EXPECT_EQ(lobby.PushType("OtherMessagePush"), 1u);
    EXPECT_EQ(lobby.PushType("invitePush"), 1u);
    EXPECT_EQ(lobby.Push(R"({"type":"SomeNewPush","n":3})"), 1u);
    // Four is the total in the recorder: one reply and three pushes.
    ASSERT_TRUE(TickUntil(4, 5000));
    ASSERT_EQ(recorder.got.size(), 4u);
    EXPECT_EQ(recorder.got[1].key, "OtherMessagePush");
    EXPECT_EQ(recorder.got[2].key, "invitePush");
    EXPECT_EQ(recorder.got[3].key, "SomeNewPush");
    // The text arrives unchanged, including the field n, which nothing on the way had to
    // understand.
    EXPECT_EQ(recorder.got[3].data, R"({"type":"SomeNewPush","n":3})");

    // Decoded into the user's long-lived record, as the push receiver does.
    OtherMessagePush* settings = UserData::getInstance()->otherMessagePush;
    cJSON* root = cJSON_Parse(recorder.got[1].data.c_str());
    // Fills the record that UserData already holds, not a new one, so the values stay readable
    // after the tree is deleted.
    settings->decode(root);
    cJSON_Delete(root);
    EXPECT_EQ(settings->getCurActivity(), 5);
    EXPECT_EQ(settings->getPayMode(), 5);
    EXPECT_EQ(settings->getonlineRewardDelay(), 300);
    EXPECT_EQ(settings->getcontinueLogin(), 3);
    EXPECT_TRUE(settings->getDailyRewardFlag());
    ASSERT_NE(settings->getAwardsItem(4), nullptr);
    EXPECT_EQ(settings->getAwardsItem(4)->getDj_toushi(), 1);
    // Lowered first so that finding it true below proves that checkNewItem raised it.
    Settings::getInstance()->setHasCupReward(false);
    // Carries what the decoded push says over to the Settings flags; the record's own getters
    // above did not need this step.
    settings->checkNewItem();
    EXPECT_TRUE(Settings::getInstance()->getHasTaskReward());
    EXPECT_TRUE(Settings::getInstance()->getHasCupReward());

    InvitePush invite;
    // The pointer is reused for a second tree; the first one was already freed above.
    root = cJSON_Parse(recorder.got[2].data.c_str());
    invite.decode(root);
    cJSON_Delete(root);
    EXPECT_EQ(invite.getFriendId(), 601);
    EXPECT_EQ(invite.getRoomName(), "Beginners 6");
    EXPECT_EQ(invite.getTimeOut(), 30);
}

// The request functions that register no callback: each reaches the peer and passes its
// checks (the fixture fails on any problem the peer kept).
TEST_F(LobbyRepliesThroughPeer, TheRequestsWithoutACallbackPassThePeersChecks) {
    // The overload without a target or handler. It sends the same request type as the one in the
    // table, but registers nothing for the answer.
    control->getGemPackages();
    control->modifyProfileDefault(1, "Ann", "sig", "Oslo", 2);
    control->submitTaskDoneReq(37);
    control->getEventNotifyCom();
    control->inviteLobbyReq(7, 30);
    control->noticeServerSendsLoudSpeakers(101, 2);
    control->reqWheelLeave();
    // Seven calls, one request each. With no callback there is no reply to wait for, so the wait
    // counts what the peer received.
    ASSERT_TRUE(TickUntilRequests(7));
    std::vector<std::string> types;
    for (const std::string& text : Requests()) types.push_back(peer::LobbyPeer::TypeOf(text));
    // Comparing the whole list checks types, number and order together. The type can differ from
    // the function's name: noticeServerSendsLoudSpeakers sends WinGoldReq and modifyProfileDefault
    // sends modifyProfileReq.
    EXPECT_EQ(types, (std::vector<std::string>{"getGemPackageReq", "modifyProfileReq", "submitTaskDoneReq",
                                               "getEventNotifyReq", "inviteReq", "WinGoldReq", "LotteryLeaveReq"}));
    EXPECT_TRUE(lobby.Problems().empty());
}

// Looks at what the peer sent and not at the recorder: with no callback registered, an unwanted
// reply would go unnoticed on the client's side.
TEST_F(LobbyRepliesThroughPeer, RequestsWithoutAReplyGetNone) {
    control->inviteLobbyReq(7, 30);
    control->submitTaskDoneReq(37);
    control->reqWheelLeave();
    control->noticeServerSendsLoudSpeakers(101, 2);
    control->getEventNotifyCom();  // answered, though nothing waits for it here
    ASSERT_TRUE(TickUntilRequests(5));
    // At least one, not exactly one: should the peer send too many, the wait still ends and the
    // exact count below reports it.
    ASSERT_TRUE(WaitFor([&] { return lobby.Sent().size() >= 1; }));
    // A few more rounds give an unexpected further reply the chance to turn up before the count is
    // taken.
    Tick(5);
    // One copy serves both lines below, so the size and the element come from the same moment.
    const std::vector<std::string> sent = lobby.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(peer::LobbyPeer::TypeOf(sent[0]), "getEventNotifyRsp");
}

}  // namespace
