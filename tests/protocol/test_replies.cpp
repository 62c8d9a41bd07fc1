/*
 * Runs a table of reply types through the same four situations: a full fixture, no usable keys,
 * keys of the wrong type and a reported failure. Each row pairs a JSON fixture with a check that
 * decodes whatever text it is given and compares the getters with either the fixture's values or
 * the starting values. wrongTyped and failed derive their text from the same fixture, so one new
 * row in replyCases brings a reply into all four tests. The tests after these cover what the table
 * cannot express, such as reused records, clamping, and replies that read or write the Settings
 * singleton.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "LobbyFixture.h"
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
#include "protocol/ReceiveActivityAwardRsp.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/SendSpeakerRsp.h"
#include "protocol/SmsShareInitRsp.h"
#include "protocol/SystemPostPush.h"

namespace {

using Check = std::function<void(const std::string& text, bool full)>;

// One reply: a fixture holding every key, and a check that expects the fixture's
// values when `full`, else the starting values. `always` replies read their keys
// even when "succ" is not 0.
struct ReplyCase {
    // Handed to SCOPED_TRACE, so a failure names its row; without it the rows would be hard to
    // tell apart, since several share one check.
    const char* name;
    // A key is proven to be read only if its value here differs from the field's starting value.
    // "saleStatus" can be 0 in its fixture because that field starts at -1.
    const char* fixture;
    // Passed on as `full` for the failed fixture, so a true here demands the fixture's values in
    // spite of the failure status.
    bool always;
    // Decodes the text itself, into a new record on each call, so the same check can be run on
    // several texts in any order.
    Check check;
};

std::string text(bool full, const char* value) { return full ? value : ""; }
// The fallback is for fields that do not start at 0, for example the title id, which starts at -1.
int number(bool full, int value, int fallback = 0) { return full ? value : fallback; }

// Same fixture with every own key given a type no reader takes (true), so every
// field, list and nested object must come out at its starting value.
std::string wrongTyped(const char* fixture) {
    cJSON* root = cJSON_Parse(fixture);
    // Only top-level keys are visited; a list or nested object is replaced as a whole, together
    // with all it holds. A fixture that does not parse gives a null root, skips the loop and ends
    // as an empty string.
    for (cJSON* item = root ? root->child : nullptr; item; item = item->next) {
        // Copied because the replacement below frees the old item along with its name, and the
        // name is needed once more afterwards.
        std::string key = item->string ? item->string : "";
        // "succ" has to stay 0: as true it would read as an unreadable status, replies that stop
        // on a failure would never get to their fields, and the test would pass without trying the
        // readers.
        if (key == "type" || key == "succ") continue;
        cJSON_ReplaceItemInObjectCaseSensitive(root, item->string, cJSON_CreateTrue());
        // The item the loop stood on has been freed by the replacement. Fetching the new one by
        // name gives the loop a valid `next` to go on from.
        item = cJSON_GetObjectItemCaseSensitive(root, key.c_str());
    }
    // cJSON allocates the printed text, so it is copied into a std::string and then released with
    // cJSON_free. A null result becomes empty text.
    char* printed = cJSON_PrintUnformatted(root);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(root);
    return out;
}

// Same fixture reporting a failure.
std::string failed(const char* fixture) {
    cJSON* root = cJSON_Parse(fixture);
    // Removed before the new one is added, since two keys of the same name would be possible and
    // the lookup would find the old 0 first. For a push fixture, which has no "succ", this does
    // nothing.
    cJSON_DeleteItemFromObjectCaseSensitive(root, "succ");
    cJSON_AddNumberToObject(root, "succ", 9);
    // All other keys stay in the text with their proper values, so a field at its starting value
    // shows that the decoder chose not to read it.
    cJSON_AddStringToObject(root, "emsg", "nope");
    char* printed = cJSON_PrintUnformatted(root);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(root);
    return out;
}

// Shared by the replies that offer these five getters. The expected numbers are those of kClaim,
// so the two have to be changed together; the activity award's own fixture repeats them for the
// same reason.
template <class Reply>
Check claimCheck() {
    return [](const std::string& t, bool full) {
        auto r = decoded<Reply>(t);
        EXPECT_EQ(r->getGoldString(), text(full, "12345678901"));
        // 12345678901 is more than 32 bits can hold, so a detour through an int would show up
        // here.
        EXPECT_EQ(r->getGold(), full ? 12345678901LL : 0);
        EXPECT_EQ(r->getGem(), number(full, 8));
        EXPECT_EQ(r->getAddGold(), number(full, 500));
        EXPECT_EQ(r->getAddGem(), number(full, 2));
    };
}

// Counterpart to kGoldOnly. The negative amount shows that the sign survives both as text and as a
// number.
template <class Reply>
Check goldOnlyCheck() {
    return [](const std::string& t, bool full) {
        auto r = decoded<Reply>(t);
        EXPECT_EQ(r->getGoldString(), text(full, "-77"));
        EXPECT_EQ(r->getGold(), full ? -77 : 0);
    };
}

// The type "t" belongs to no reply, yet the fields are expected to be read: which record decodes
// the text is up to the caller and not to the "type" key.
const char* const kClaim = R"({"type":"t","succ":0,"gold":"12345678901","gem":8,"addGold":500,"addGem":2})";
const char* const kGoldOnly = R"({"type":"t","succ":0,"gold":"-77"})";

// Builds a new table on every call. A loop can run over the returned temporary directly, since a
// range for keeps it alive, and the fixtures are string literals that outlast it.
std::vector<ReplyCase> replyCases() {
    return {
        {"returnToTheLobby", R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":1})", false,
         [](const std::string& t, bool full) {
             EXPECT_EQ(decoded<ReturnToTheLobbyRsp>(t)->getPopUp(), number(full, 1));
         }},
        {"quitMsg", R"({"type":"getQuitMsgRsp","succ":0,"msg1":"a","msg2":"b","msg3":"c","pop-up":1})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetQuitMsgRsp>(t);
             EXPECT_EQ(r->getMsg1(), text(full, "a"));
             EXPECT_EQ(r->getMsg2(), text(full, "b"));
             EXPECT_EQ(r->getMsg3(), text(full, "c"));
             EXPECT_EQ(r->getPopUp(), number(full, 1));
         }},
        {"invitePush",
         R"({"type":"invitePush","nickname":"Kim","roomName":"Room 5","friendId":77,"gameId":12,"timeout":15})", true,
         [](const std::string& t, bool full) {
             // The fixture has no "succ", as fits a push. failed() adds one of 9, and the values
             // must be read all the same because the row is marked `always`.
             auto r = decoded<InvitePush>(t);
             EXPECT_EQ(r->getNickName(), text(full, "Kim"));
             EXPECT_EQ(r->getRoomName(), text(full, "Room 5"));
             EXPECT_EQ(r->getFriendId(), number(full, 77));
             EXPECT_EQ(r->getGameId(), number(full, 12));
             EXPECT_EQ(r->getTimeOut(), number(full, 15));
         }},
        {"systemPost",
         R"({"type":"SystemPostPush","info":"i","tips":"t","actionName":"go","actionId":4,"autoShow":1,"hideWhen":2,"postId":9})",
         true,
         [](const std::string& t, bool full) {
             // A new SystemPostPush already holds the stored announcement, by default with some
             // text and a hideWhen of 1. The empty and zero values expected when not `full`
             // therefore show that a decode overwrites these fields even if their keys are
             // missing.
             auto r = decoded<SystemPostPush>(t);
             EXPECT_EQ(r->getInfo(), text(full, "i"));
             EXPECT_EQ(r->getTips(), text(full, "t"));
             EXPECT_EQ(r->getActionName(), text(full, "go"));
             EXPECT_EQ(r->getActionId(), number(full, 4));
             EXPECT_EQ(r->getAutoShow(), number(full, 1));
             EXPECT_EQ(r->getHideWhen(), number(full, 2));
             EXPECT_EQ(r->getPostId(), number(full, 9));
         }},
        {"smsShare", R"({"type":"SmsShareInitRsp","succ":0,"smscontent":"play","downurl":"http://x/y"})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<SmsShareInitRsp>(t);
             EXPECT_EQ(r->getSmscontent(), text(full, "play"));
             EXPECT_EQ(r->getDownurl(), text(full, "http://x/y"));
         }},
        {"modifyProfile",
         R"({"type":"modifyProfileRsp","succ":0,"gender":1,"nickname":"N","sign":"S","location":"L","faceid":3})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<ModifyProfileRsp>(t);
             EXPECT_EQ(r->getGender(), number(full, 1));
             EXPECT_EQ(r->getNickName(), text(full, "N"));
             EXPECT_EQ(r->getSign(), text(full, "S"));
             EXPECT_EQ(r->getLocation(), text(full, "L"));
             // The key is "faceid", all in lower case, and keys are matched exactly.
             EXPECT_EQ(r->getFaceID(), number(full, 3));
         }},
        {"speaker", kGoldOnly, false, goldOnlyCheck<SendSpeakerRsp>()},
        {"sendOrAccept", kGoldOnly, false, goldOnlyCheck<SendOrAcceptRsp>()},
        {"newHandOver", kGoldOnly, false, goldOnlyCheck<NewHandTeachOverRsp>()},
        {"friendList",
         R"({"type":"getFriendListRsp","succ":0,"list":[{"userId":5,"nickname":"F","gender":1,"utype":2,"faceid":3,"vip":4,"online":1,"gold":"4294967296"},{"userId":6}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetFriendListRsp>(t);
             auto items = r->getFriendInfoItems();
             // In a lambda an ASSERT leaves only the lambda, so a wrong size skips the indexing
             // below while the calling loop goes on to the next text.
             ASSERT_EQ(items.size(), full ? 2u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getUserId(), 5);
             EXPECT_EQ(items[0]->getNickname(), "F");
             EXPECT_EQ(items[0]->getGender(), 1);
             // Comes from the key "utype".
             EXPECT_EQ(items[0]->getLoginType(), 2);
             EXPECT_EQ(items[0]->getFaceid(), 3);
             EXPECT_EQ(items[0]->getVip(), 4);
             EXPECT_EQ(items[0]->getOnline(), 1);
             // 2^32, which would turn into 0 if it were cut to 32 bits.
             EXPECT_EQ(items[0]->getGold(), 4294967296LL);
             // The second row carries nothing but an id: a row with missing keys is still kept,
             // and its gold text is empty.
             EXPECT_EQ(items[1]->getUserId(), 6);
             EXPECT_EQ(items[1]->getGoldString(), "");
         }},
        {"giftList",
         R"({"type":"getGiftingListRsp","succ":0,"list":[{"userId":5,"nickname":"G","gender":1,"utype":2,"faceid":3,"giftingStatus":1,"gold":1000}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetGiftGivingListRsp>(t);
             auto items = r->getGiftGivingInfoItems();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getUserId(), 5);
             EXPECT_EQ(items[0]->getNickname(), "G");
             EXPECT_EQ(items[0]->getGender(), 1);
             EXPECT_EQ(items[0]->getLoginType(), 2);
             EXPECT_EQ(items[0]->getFaceid(), 3);
             EXPECT_EQ(items[0]->getGiftingStatus(), 1);
             // Gold is a plain JSON number in this list, while the friend list sends it as text.
             EXPECT_EQ(items[0]->getGold(), 1000);
         }},
        {"goldPackages",
         R"({"type":"getGoldPackageRsp","succ":0,"list":[{"id":1,"gold":10000,"costGem":10},{"id":2,"gold":50000,"costGem":45}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetGoldPackageRsp>(t);
             auto items = r->getGoldPackages();
             ASSERT_EQ(items.size(), full ? 2u : 0u);
             if (!full) return;
             // Looking at the second row shows that the rows keep the order of the array and do
             // not share their values.
             EXPECT_EQ(items[1]->getID(), 2);
             EXPECT_EQ(items[1]->getGold(), 50000);
             EXPECT_EQ(items[1]->getCostGem(), 45);
         }},
        {"buyGoldPackage", R"({"type":"buyGoldPackageRsp","succ":0,"gold":"3000000000","gem":4})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<BuyGoldPackageRsp>(t);
             // 3000000000 lies above the int limit of 2147483647, so the total needs 64 bits from
             // the decoder to the getter.
             EXPECT_EQ(r->getGold(), full ? 3000000000LL : 0);
             EXPECT_EQ(r->getGem(), number(full, 4));
         }},
        {"commodity",
         R"({"type":"getCommodityRsp","succ":0,"dj_huanpai":1,"dj_toushi":2,"dj_zhanbu":3,"list":[{"id":7,"costGem":5,"name":"Peek","obj":{"exGold":100,"djNum":3}}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetCommodityRsp>(t);
             // These three come from the top level of the reply, beside the list, and not from the
             // rows.
             EXPECT_EQ(r->getDJ_HuanPai(), number(full, 1));
             EXPECT_EQ(r->getDJ_TouShi(), number(full, 2));
             EXPECT_EQ(r->getDJ_ZhanBu(), number(full, 3));
             auto items = r->getCommoditys();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getID(), 7);
             EXPECT_EQ(items[0]->getCostGem(), 5);
             EXPECT_EQ(items[0]->getName(), "Peek");
             // "obj" becomes an object of its own inside the row, reached through a pointer, so it
             // is checked before the two reads below.
             ASSERT_NE(items[0]->getCommodityObj(), nullptr);
             EXPECT_EQ(items[0]->getCommodityObj()->getExGold(), 100);
             EXPECT_EQ(items[0]->getCommodityObj()->getDJNum(), 3);
         }},
        {"buyCommodity",
         R"({"type":"buyCommodityRsp","succ":0,"gold":"99","gem":1,"dj_huanpai":4,"dj_toushi":5,"dj_zhanbu":6})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<BuyCommodityRsp>(t);
             EXPECT_EQ(r->getGold(), full ? 99 : 0);
             EXPECT_EQ(r->getGem(), number(full, 1));
             EXPECT_EQ(r->getDJ_HuanPai(), number(full, 4));
             EXPECT_EQ(r->getDJ_TouShi(), number(full, 5));
             EXPECT_EQ(r->getDJ_ZhanBu(), number(full, 6));
         }},
        {"exchangeGoods", R"({"type":"exchangeGoodsRsp","succ":0,"gold":"10","gem":2,"tikt":3})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<ExchangeGoodsRsp>(t);
             EXPECT_EQ(r->getGold(), full ? 10 : 0);
             EXPECT_EQ(r->getGem(), number(full, 2));
             EXPECT_EQ(r->getTikt(), number(full, 3));
         }},
        {"gemPackages",
         R"({"type":"getGemPackageRsp","succ":0,"saleId":3,"saleNowPrice":0.99,"salePrice":4.99,"saleGem":120,"salePkgid":"p","saleSvcid":"s","saleInapps":"i","saleStatus":0,)"
         R"("list":[{"id":1,"gem":60,"gemNow":120,"price":"0.99","pkgid":"p1","svcid":"s1","inapps":"gem60"}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetGemPackageRsp>(t);
             EXPECT_EQ(r->getsaleID(), number(full, 3));
             // 0.99 has no exact binary form, so the comparison allows the small tolerance of
             // EXPECT_FLOAT_EQ.
             EXPECT_FLOAT_EQ(r->getsaleNowPrice(), full ? 0.99f : 0.0f);
             EXPECT_FLOAT_EQ(r->getsalePrice(), full ? 4.99f : 0.0f);
             EXPECT_EQ(r->getsaleGem(), number(full, 120));
             EXPECT_EQ(r->getsalePkgid(), text(full, "p"));
             EXPECT_EQ(r->getsaleSvcid(), text(full, "s"));
             EXPECT_EQ(r->getsaleInapps(), text(full, "i"));
             EXPECT_EQ(r->getsaleStatus(), number(full, 0, -1));  // no word on the sale keeps it shut
             auto items = r->getGemPackagesItem();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getID(), 1);
             EXPECT_EQ(items[0]->getgem(), 60);
             EXPECT_EQ(items[0]->getgemNow(), 120);
             // A row's price is text and is passed on as sent, while the two sale prices above are
             // numbers.
             EXPECT_EQ(items[0]->getprice(), "0.99");
             EXPECT_EQ(items[0]->getpkgid(), "p1");
             EXPECT_EQ(items[0]->getsvcid(), "s1");
             EXPECT_EQ(items[0]->getinapps(), "gem60");
         }},
        {"vipInfo",
         R"({"type":"getVIPAwardInfoRsp","succ":0,"goldAward":100,"gemAward":1,"tips":"t","currVIP":2,"nextVIP":3,"moreAmount":50,)"
         R"("vipInfo":[{"name":"V1","gem":1,"gold":2,"monthAmount":3,"uvg":4}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetVIPAwardInfoRsp>(t);
             EXPECT_EQ(r->getGoldAward(), number(full, 100));
             EXPECT_EQ(r->getGemAward(), number(full, 1));
             EXPECT_EQ(r->getTips(), text(full, "t"));
             EXPECT_EQ(r->getCurrVIP(), number(full, 2));
             EXPECT_EQ(r->getNextVIP(), number(full, 3));
             EXPECT_EQ(r->getMoreAmount(), number(full, 50));
             // The array sits under "vipInfo" here and under "hvipinfo", all in lower case, in the
             // next reply; neither uses the usual "list".
             auto items = r->getVipInfoItems();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getName(), "V1");
             EXPECT_EQ(items[0]->getGem(), 1);
             EXPECT_EQ(items[0]->getGold(), 2);
             EXPECT_EQ(items[0]->getMonthAmount(), 3);
             EXPECT_EQ(items[0]->getUvg(), 4);
         }},
        {"hvipInfo",
         R"({"type":"getHVIPAwardInfoRsp","succ":0,"goldAward":100,"gemAward":1,"isGemVIP":1,"tips":"t",)"
         R"("hvipinfo":[{"name":"H","gem":1,"gold":2,"minAmount":3,"maxAmount":0}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetHVIPAwardInfoRsp>(t);
             EXPECT_EQ(r->getGoldAward(), number(full, 100));
             EXPECT_EQ(r->getGemAward(), number(full, 1));
             // Stays a number as sent and is not turned into a bool.
             EXPECT_EQ(r->getIsGemVIP(), number(full, 1));
             EXPECT_EQ(r->getTips(), text(full, "t"));
             auto items = r->getHVipInfoItems();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getName(), "H");
             EXPECT_EQ(items[0]->getGem(), 1);
             EXPECT_EQ(items[0]->getGold(), 2);
             EXPECT_EQ(items[0]->getMinAmount(), 3);
             EXPECT_EQ(items[0]->getMaxAmount(), 0);
         }},
        {"vipAward", kClaim, false, claimCheck<GetVIPAwardRsp>()},
        {"hvipAward", kClaim, false, claimCheck<GetHVIPAwardRsp>()},
        {"taskAward", kClaim, false, claimCheck<ReceiveTaskAwardRsp>()},
        {"cupAward", kClaim, false, claimCheck<ReceiveCupAwardRsp>()},
        {"activityAward",
         R"({"type":"receiveActivityAwardRsp","succ":0,"gold":"12345678901","gem":8,"tikt":3,)"
         R"("addGold":500,"addGem":2})",
         false,
         [](const std::string& t, bool full) {
             // Builds the shared check and calls it at once; the line below decodes the same text
             // a second time for the one field that check does not know.
             claimCheck<ReceiveActivityAwardRsp>()(t, full);
             EXPECT_EQ(decoded<ReceiveActivityAwardRsp>(t)->getTikt(), number(full, 3));
         }},
        {"activityInfo",
         R"({"type":"getActivityInfoRsp","succ":0,"list":[{"title":"T","info":"I","icon":"/a.png","startTime":"2026-01-01","endTime":"2026-02-01","id":5,"canReceive":1}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetActivityInfoRsp>(t);
             auto items = r->getActInfoItems();
             ASSERT_EQ(items.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(items[0]->getTitle(), "T");
             EXPECT_EQ(items[0]->getInfo(), "I");
             EXPECT_EQ(items[0]->getIcon(), "/a.png");
             // Start and end are handed on as the text that was sent, without being turned into a
             // time.
             EXPECT_EQ(items[0]->getStartTime(), "2026-01-01");
             EXPECT_EQ(items[0]->getEndTime(), "2026-02-01");
             EXPECT_EQ(items[0]->getID(), 5);
             EXPECT_EQ(items[0]->getCanReceive(), 1);
         }},
        {"activityDetail",
         R"({"type":"getActivityDetailRsp","succ":0,"pic":"/p.jpg","title":"T","info":"I","extInfo":"E","details":"D","canReceive":1,"rewardType":2,"actionId":3,"activityTime":"May","id":4})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetActivityDetailRsp>(t);
             EXPECT_EQ(r->getPic(), text(full, "/p.jpg"));
             EXPECT_EQ(r->getTitle(), text(full, "T"));
             EXPECT_EQ(r->getInfo(), text(full, "I"));
             EXPECT_EQ(r->getExtInfo(), text(full, "E"));
             EXPECT_EQ(r->getDetails(), text(full, "D"));
             EXPECT_EQ(r->getCanReceive(), number(full, 1));
             EXPECT_EQ(r->getRewardType(), number(full, 2));
             EXPECT_EQ(r->getActionId(), number(full, 3));
             EXPECT_EQ(r->getActivityTime(), text(full, "May"));
             EXPECT_EQ(r->getID(), number(full, 4));
         }},
        {"cupInfo",
         R"({"type":"getCupInfoRsp","succ":0,"skill":12,"cupNum":2,"goldAward":300,"gemAward":3,"title":{"id":4,"name":"Ace","color":[1,2,3]},)"
         R"("cups":[{"ID":1,"Name":"Bronze","Description":"d","gem":1,"gold":2,"count":3,"grade":4,"nextCount":5,"status":6,"skill":7}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetCupInfoRsp>(t);
             EXPECT_EQ(r->getSkill(), number(full, 12));
             EXPECT_EQ(r->getCupNum(), number(full, 2));
             EXPECT_EQ(r->getGoldAward(), number(full, 300));
             EXPECT_EQ(r->getGemAward(), number(full, 3));
             // Not tied to `full`: the title object exists even when the reply has no usable
             // "title", so only its content differs.
             ASSERT_NE(r->getTitleInfo(), nullptr);
             EXPECT_EQ(r->getTitleInfo()->getTitleID(), number(full, 4, -1));
             EXPECT_EQ(r->getTitleInfo()->getTitleName(), text(full, "Ace"));
             // The three array elements are red, green and blue. Without a usable title the whole
             // colour is the default.
             EXPECT_EQ(r->getTitleInfo()->getTitleColor(), full ? lm::Color3(1, 2, 3) : TitleInfo::kDefaultColor);
             auto cups = r->getCupInfoItems();
             ASSERT_EQ(cups.size(), full ? 1u : 0u);
             if (!full) return;
             // The rows of this list use "ID", "Name" and "Description" with capitals, while their
             // other keys start in lower case. As keys are matched exactly, changing the case
             // would leave these fields empty.
             EXPECT_EQ(cups[0]->getID(), 1);
             EXPECT_EQ(cups[0]->getName(), "Bronze");
             EXPECT_EQ(cups[0]->getDescription(), "d");
             EXPECT_EQ(cups[0]->getGem(), 1);
             EXPECT_EQ(cups[0]->getGold(), 2);
             EXPECT_EQ(cups[0]->getCount(), 3);
             EXPECT_EQ(cups[0]->getGrade(), 4);
             EXPECT_EQ(cups[0]->getNextCount(), 5);
             EXPECT_EQ(cups[0]->getStatus(), 6);
             EXPECT_EQ(cups[0]->getSkill(), 7);
         }},
        {"topList",
         R"({"type":"getTopListRsp","succ":0,"topId":2,"myNumber":"1.2M","myPlace":17,"title":"Rich",)"
         R"("list":[{"extInfo1":"a","extInfo2":"b","nickname":"N","country_id":44,"place":1,"userId":9,"gender":1,"faceid":2,"title":{"id":3,"name":"King"}}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetTopListRsp>(t);
             EXPECT_EQ(r->getTopId(), number(full, 2));
             // Text and not a number, since it can be shortened like "1.2M".
             EXPECT_EQ(r->getMyNumber(), text(full, "1.2M"));
             EXPECT_EQ(r->getMyPlace(), number(full, 17));
             EXPECT_EQ(r->getTitle(), text(full, "Rich"));
             auto rows = r->getRankInfoItems();
             ASSERT_EQ(rows.size(), full ? 1u : 0u);
             if (!full) return;
             EXPECT_EQ(rows[0]->getExtInfo1(), "a");
             EXPECT_EQ(rows[0]->getExtInfo2(), "b");
             EXPECT_EQ(rows[0]->getNickname(), "N");
             // Read from the key "country_id".
             EXPECT_EQ(rows[0]->getContryId(), 44);
             EXPECT_EQ(rows[0]->getPlace(), 1);
             EXPECT_EQ(rows[0]->getUserId(), 9);
             EXPECT_EQ(rows[0]->getGender(), 1);
             EXPECT_EQ(rows[0]->getFaceid(), 2);
             EXPECT_EQ(rows[0]->getTitleInfo()->getTitleID(), 3);
             EXPECT_EQ(rows[0]->getTitleInfo()->getTitleName(), "King");
             // The row's title has an id and a name but no "color", so the default colour stands.
             EXPECT_EQ(rows[0]->getTitleInfo()->getTitleColor(), TitleInfo::kDefaultColor);
         }},
        {"hasOnlineReward",
         R"({"type":"hasOnlineRewardRsp","succ":0,"what":1,"freeLottery":1,"wait":120,"onlineRewardGold":800})", true,
         [](const std::string& t, bool full) {
             // Unlike the pushes marked `always`, this reply has a "succ" of its own; its fields
             // are still expected to be read when that reports a failure.
             auto r = decoded<HasOnlineRewardRsp>(t);
             EXPECT_EQ(r->getWhat(), number(full, 1));
             EXPECT_EQ(r->getFreeLottery(), number(full, 1));
             EXPECT_EQ(r->getWait(), number(full, 120));
             EXPECT_EQ(r->getOnlineRewardGold(), number(full, 800));
         }},
        {"onlineReward",
         R"({"type":"getOnlineRewardRsp","succ":0,"gold":"5000000000","award":{"gold":300,"dj_zhanbu":1,"dj_huanpai":2,"dj_toushi":3}})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetOnlineRewardRsp>(t);
             EXPECT_EQ(r->getGold(), full ? 5000000000LL : 0);
             if (!full) {
                 // Without a usable award the pointer is null, so callers must check it. This
                 // differs from the title objects, which exist in either case.
                 EXPECT_EQ(r->getAwardsItem(), nullptr);
                 return;
             }
             ASSERT_NE(r->getAwardsItem(), nullptr);
             EXPECT_EQ(r->getAwardsItem()->getGold(), 300);
             EXPECT_EQ(r->getAwardsItem()->getDj_zhanbu(), 1);
             EXPECT_EQ(r->getAwardsItem()->getDj_huanpai(), 2);
             EXPECT_EQ(r->getAwardsItem()->getDj_toushi(), 3);
         }},
        {"wheelRun",
         R"({"type":"LotteryRunRsp","succ":0,"gold":"2147483648","gem":5,"gidx":14,"ggold":1000,"bigAward":1})", false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetWheelRunRsp>(t);
             // One more than the largest int, the smallest value that shows a cut to 32 bits.
             EXPECT_EQ(r->getGold(), full ? 2147483648LL : 0);
             EXPECT_EQ(r->getGem(), number(full, 5));
             // The key is "gidx"; the line below the gold and gem totals reads "ggold", the amount
             // won, apart from "gold", the total.
             EXPECT_EQ(r->getendIndex(), number(full, 14));
             EXPECT_EQ(r->getaddGold(), number(full, 1000));
             EXPECT_EQ(r->getbigAward(), number(full, 1));
         }},
        {"wheelList",
         R"({"type":"LotteryInitRsp","succ":0,"freeMode":1,"firstRun":1,"gemCost":{"0":1,"1":2,"2":3,"3":0},)"
         R"("items":[[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16],[100],[],[7,"x",9]]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetWheelListRsp>(t);
             // The number 1 in the fixture becomes a true flag, so `full` itself is the expected
             // value.
             EXPECT_EQ(r->getfreeMode(), full);
             EXPECT_EQ(r->getfirstRun(), full);
             // "gemCost" is an object whose keys are the digits of the index, so index 2 looks up
             // "2" and gives 3.
             EXPECT_EQ(r->getGemCost(0), number(full, 1));
             EXPECT_EQ(r->getGemCost(2), number(full, 3));
             EXPECT_EQ(r->getGemCost(3), 0);
             EXPECT_EQ(r->getItem(0, 15), number(full, 16));
             EXPECT_EQ(r->getItem(1, 0), number(full, 100));
             // Row 1 has only one value, and columns the fixture does not fill read as 0; an empty
             // row like row 2 is allowed as well.
             EXPECT_EQ(r->getItem(1, 1), 0);
             EXPECT_EQ(r->getItem(3, 0), number(full, 7));
             // The "x" in the middle reads as 0 but keeps its place, so 9 stays in column 2 and
             // does not move up to column 1.
             EXPECT_EQ(r->getItem(3, 1), 0);
             EXPECT_EQ(r->getItem(3, 2), number(full, 9));
             // The rows run from 0 to 3 and the columns from 0 to 15. An index outside, including
             // a negative one for the cost, gives 0 instead of reading past the table.
             EXPECT_EQ(r->getItem(4, 0), 0);
             EXPECT_EQ(r->getItem(0, 16), 0);
             EXPECT_EQ(r->getGemCost(-1), 0);
         }},
        {"userInfo",
         R"({"type":"getUserInfoRsp","succ":0,"userId":1001,"nickname":"Me","location":"Rome","country_id":39,"winRate":"55%","sign":"hi","vip":2,"hvip":1,"gem":30,)"
         R"("gold":"9007199254740993","gender":1,"maxWinDaily":5000,"cupsCount":4,"faceid":6,"tikt":7,"maxWinOnce":900,"bestCards":[1,2,3,4,300],)"
         R"("gifts":{"1":1,"2":2,"3":3,"4":4,"5":5},"cups":[{"cupId":11,"name":"A"},{"cupId":12,"name":"B"}],"title":{"id":2,"name":"Pro","color":[9,8,7]}})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetUserInfoRsp>(t);
             EXPECT_EQ(r->getUserId(), number(full, 1001));
             EXPECT_EQ(r->getNickName(), text(full, "Me"));
             EXPECT_EQ(r->getLocation(), text(full, "Rome"));
             EXPECT_EQ(r->getContryId(), number(full, 39));
             EXPECT_EQ(r->getWinRate(), text(full, "55%"));
             EXPECT_EQ(r->getSign(), text(full, "hi"));
             EXPECT_EQ(r->getVip(), number(full, 2));
             // Read from the key "hvip", one level apart from "vip" above.
             EXPECT_EQ(r->getVipZ(), number(full, 1));
             EXPECT_EQ(r->getGem(), number(full, 30));
             EXPECT_EQ(r->getGoldString(), text(full, "9007199254740993"));
             // 2^53 + 1 is the first whole number a double cannot hold, so the exact result shows
             // that the text is parsed directly as an integer.
             EXPECT_EQ(r->getGold(), full ? 9007199254740993LL : 0);
             EXPECT_EQ(r->getGender(), number(full, 1));
             EXPECT_EQ(r->getMaxWinDaily(), number(full, 5000));
             EXPECT_EQ(r->getCupsCount(), number(full, 4));
             EXPECT_EQ(r->getFaceID(), number(full, 6));
             EXPECT_EQ(r->getTikt(), number(full, 7));
             EXPECT_EQ(r->getMaxWinOnce(), number(full, 900));
             std::array<uint8_t, 5> cards{};
             // Cutting 300 down to a byte would give 44, a value that could pass for a card, so it
             // becomes 0 instead.
             if (full) cards = {1, 2, 3, 4, 0};  // 300 is no card byte
             EXPECT_EQ(r->getBestCards(), cards);
             // The keys run from "1" to "5" and the index from 0 to 4: kind 2 reads the key "3",
             // whose count in the fixture is 3.
             for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(r->getGiftCount(kind), number(full, kind + 1));
             EXPECT_EQ(r->getGiftCount(5), 0);
             EXPECT_EQ(r->getCupItem(0)->getCupId(), number(full, 11, -1));
             EXPECT_EQ(r->getCupItem(1)->getName(), text(full, "B"));
             // There are three cup slots whatever the reply holds. The fixture fills two, so the
             // third stays at its starting id of -1, while index 3 is outside and gives null.
             EXPECT_EQ(r->getCupItem(2)->getCupId(), -1);
             EXPECT_EQ(r->getCupItem(3), nullptr);
             const std::vector<CupItem*> cups = r->getCupItems();
             // Also three when the reply has no cups, so callers must tell an empty slot by its id
             // and not by the length of the list.
             ASSERT_EQ(cups.size(), 3u);
             EXPECT_EQ(cups[0]->getCupId(), number(full, 11, -1));
             EXPECT_EQ(cups[1]->getCupId(), number(full, 12, -1));
             EXPECT_EQ(cups[2]->getCupId(), -1);
             // Both getters hand out the same objects; the vector holds pointers and not copies.
             EXPECT_EQ(cups[1], r->getCupItem(1));
             EXPECT_EQ(r->getTitleInfo()->getTitleID(), number(full, 2, -1));
             EXPECT_EQ(r->getTitleInfo()->getTitleColor(), full ? lm::Color3(9, 8, 7) : TitleInfo::kDefaultColor);
         }},
        {"taskInfo",
         R"({"type":"getTaskInfoRsp","succ":0,"list":[{"name":"Play","des":"d","taskId":1,"gold":"100","gem":2,"nums":10,"ct":3,"fs":0,"gs":0,"tt":2,"gc":1,"ut":5},)"
         R"({"name":"Sys","taskId":2,"tt":3,"fs":1},{"name":"Sys2","taskId":3,"tt":3}]})",
         false,
         [](const std::string& t, bool full) {
             auto r = decoded<GetTaskInfoRsp>(t);
             auto tasks = r->getTaskInfoItems();
             auto system = r->getSysTaskItems();
             ASSERT_EQ(tasks.size(), full ? 3u : 0u);
             // Every row goes into the task list, and those with "tt" 3 go into the system list
             // too: three rows, of which the last two qualify.
             ASSERT_EQ(system.size(), full ? 2u : 0u);
             if (!full) return;
             EXPECT_EQ(tasks[0]->getName(), "Play");
             EXPECT_EQ(tasks[0]->getDes(), "d");
             EXPECT_EQ(tasks[0]->getTaskId(), 1);
             EXPECT_EQ(tasks[0]->getGold(), 100);
             EXPECT_EQ(tasks[0]->getGem(), 2);
             EXPECT_EQ(tasks[0]->getNums(), 10);
             EXPECT_EQ(tasks[0]->getCt(), 3);
             EXPECT_EQ(tasks[0]->getFs(), 0);
             EXPECT_EQ(tasks[0]->getGs(), 0);
             EXPECT_EQ(tasks[0]->getTt(), 2);
             EXPECT_EQ(tasks[0]->getGc(), 1);
             EXPECT_EQ(tasks[0]->getUt(), 5);
             // The system list holds the very pointers of the task list, in the same order, so an
             // entry belongs to both and must not be treated as a separate object.
             EXPECT_EQ(system[0], tasks[1]);
             EXPECT_EQ(system[1], tasks[2]);
         }},
    };
}

// The lobby fixture is needed because some records touch Settings: GetTaskInfoRsp writes a flag
// there when decoding, and a new SystemPostPush reads the stored announcement.
class ReplyTest : public LobbyTest {};

TEST_F(ReplyTest, EveryReplyDecodesAFixtureWithAllKeys) {
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        c.check(c.fixture, true);
    }
}

TEST_F(ReplyTest, EveryReplyGivesStartingValuesWithoutKeys) {
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        // An empty object, text that does not parse and a root that is an array must all end the
        // same way, at the starting values.
        c.check("{}", false);
        c.check("", false);  // not JSON at all: a null root
        c.check("[1,2,3]", false);
    }
}

TEST_F(ReplyTest, EveryReplyGivesStartingValuesForWrongTypedKeys) {
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        std::string fixture = wrongTyped(c.fixture);
        // Guards the test itself: had wrongTyped returned empty text, the check would pass without
        // a single wrong type having been tried. The fixture is printed if this fails.
        ASSERT_NE(fixture.find(":true"), std::string::npos) << fixture;
        c.check(fixture, false);
    }
}

TEST_F(ReplyTest, AFailedReplyKeepsItsFieldsUnlessItReadsThemAlways) {
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        // For most rows `always` is false, so the starting values are expected although the text
        // still holds good ones. For a row such as "invitePush" it is true, and the same text must
        // give the full values.
        c.check(failed(c.fixture), c.always);
    }
}

TEST_F(ReplyTest, GoldTravelsAsTextOrNumber) {
    struct Case {
        const char* gold;
        const char* text;
        int64_t value;
    };
    // The first column is raw JSON: with the inner quotes the value is sent as text, without them
    // as a number. The text getter returns what was sent even if it is no usable number, while the
    // value is clamped or 0. So "18446744073709551616" stays as it is and gives INT64_MAX, and
    // "abc" stays and gives 0.
    const std::vector<Case> cases = {
        {R"("2147483648")", "2147483648", 2147483648LL},
        {R"("-2147483649")", "-2147483649", -2147483649LL},
        {R"("9223372036854775807")", "9223372036854775807", INT64_MAX},
        {R"("18446744073709551616")", "18446744073709551616", INT64_MAX},
        {R"("abc")", "abc", 0},
        {"3000000000", "3000000000", 3000000000LL},
        {"-42", "-42", -42},
        {"9007199254740992", "9007199254740992", 9007199254740992LL},  // 2^53: still exact as a number
        {"null", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // The value is spliced into the object unquoted, so each row decides on its JSON type
        // itself.
        auto r = decoded<SendOrAcceptRsp>(std::string(R"({"type":"sendOrAcceptRsp","succ":0,"gold":)") + c.gold + "}");
        EXPECT_EQ(r->getGoldString(), c.text);
        EXPECT_EQ(r->getGold(), c.value);
    }
}

TEST_F(ReplyTest, ListsAreEmptiedBeforeEachDecode) {
    // One record is reused for all the decodes here, since a new one each time would hide rows
    // left over from the last.
    GetTopListRsp top;
    decodeInto(top, R"({"succ":0,"list":[{"place":1},{"place":2},{"place":3}]})");
    ASSERT_EQ(top.getRankInfoItems().size(), 3u);
    decodeInto(top, R"({"succ":0,"list":[{"place":9}]})");
    ASSERT_EQ(top.getRankInfoItems().size(), 1u);
    EXPECT_EQ(top.getRankInfoItems()[0]->getPlace(), 9);
    // A failed reply drops the old rows and reads none of its own, so no outdated ranking is left
    // behind to be shown.
    decodeInto(top, R"({"succ":5,"emsg":"later","list":[{"place":1}]})");
    EXPECT_TRUE(top.getRankInfoItems().empty());
    decodeInto(top, R"({"succ":0,"list":[{"place":4},7,"x",null,{"place":5}]})");
    EXPECT_EQ(top.getRankInfoItems().size(), 2u);  // only objects become rows
    top.clearRankInfoItems();
    EXPECT_TRUE(top.getRankInfoItems().empty());

    GetTaskInfoRsp tasks;
    decodeInto(tasks, R"({"succ":0,"list":[{"tt":3},{"tt":3}]})");
    // The system list shares its pointers with the task list, so it has to be emptied as well,
    // even when the new reply has no row with "tt" 3 to put in it.
    decodeInto(tasks, R"({"succ":0,"list":[{"tt":2}]})");
    EXPECT_EQ(tasks.getTaskInfoItems().size(), 1u);
    EXPECT_TRUE(tasks.getSysTaskItems().empty());

    GetOnlineRewardRsp online;
    decodeInto(online, R"({"succ":0,"award":{"gold":1}})");
    ASSERT_NE(online.getAwardsItem(), nullptr);
    // A successful reply without "award" removes the earlier one, so an award cannot be shown
    // twice. The award slots of OtherMessagePush behave the other way and keep what they hold.
    decodeInto(online, R"({"succ":0,"gold":"5"})");
    EXPECT_EQ(online.getAwardsItem(), nullptr);
}

TEST_F(ReplyTest, NegativeCupSkillReadsAsZero) {
    EXPECT_EQ(decoded<GetCupInfoRsp>(R"({"succ":0,"skill":-4})")->getSkill(), 0);
}

TEST_F(ReplyTest, TitleColourComponentsAreClampedOrDefaulted) {
    auto r = decoded<GetCupInfoRsp>(R"({"succ":0,"title":{"color":[300,-5,"x"]}})");
    // Each component is treated on its own: 300 is lowered to 255, -5 is raised to 0, and the
    // unreadable "x" takes only the blue of the default colour.
    EXPECT_EQ(r->getTitleInfo()->getTitleColor(), lm::Color3(255, 0, TitleInfo::kDefaultColor.b));
    // The title object is there but has no "id", which gives -1, the same as having no title at
    // all.
    EXPECT_EQ(r->getTitleInfo()->getTitleID(), -1);
}

TEST_F(ReplyTest, EventNotifyReadsEachFlagUnderItsKey) {
    // The first eight flags carry different numbers, so two swapped keys would show up at once;
    // with 1 everywhere they would not.
    auto r = decoded<GetEventNotifyRsp>(
        R"({"type":"getEventNotifyRsp","succ":0,"hasVipReward":1,"hasHVipReward":2,"hasExchangableItem":3,"hasTaskReward":4,)"
        R"("hasSystemTaskReward":5,"hasRecyclableTaskReward":6,"newActivityItem":7,"hasActivityReward":8,"hasCupReward":0})");
    EXPECT_EQ(r->getHasVipReward(), 1);
    EXPECT_EQ(r->getHasHVipReward(), 2);
    EXPECT_EQ(r->getHasExchangableItem(), 3);
    EXPECT_EQ(r->getHasTaskReward(), 4);
    // Read from "hasSystemTaskReward"; the getter on the next line reads
    // "hasRecyclableTaskReward", whose name differs even more.
    EXPECT_EQ(r->getSysTaskReward(), 5);
    EXPECT_EQ(r->getDailyTaskReward(), 6);
    EXPECT_EQ(r->getNewActivityItem(), 7);
    EXPECT_EQ(r->getHasActivityReward(), 8);
    EXPECT_EQ(r->getHasCupReward(), 0);

    // A failed reply reads no flag.
    r = decoded<GetEventNotifyRsp>(R"({"succ":1,"emsg":"x","hasVipReward":1})");
    EXPECT_EQ(r->getHasVipReward(), 0);
}

TEST_F(ReplyTest, TaskListSetsTheTaskRedPointFromReadyAwards) {
    // The returned record is thrown away because the effect looked at is the flag in Settings. One
    // row with "fs" 1 is enough to raise it, whatever the other rows say.
    decoded<GetTaskInfoRsp>(R"({"succ":0,"list":[{"fs":0},{"fs":1}]})");
    EXPECT_TRUE(Settings::getInstance()->getHasTaskReward());
    // A list without such a row lowers the flag again. This makes the task list the place where it
    // is cleared, since OtherMessagePush::checkNewItem only raises it.
    decoded<GetTaskInfoRsp>(R"({"succ":0,"list":[{"fs":0}]})");
    EXPECT_FALSE(Settings::getInstance()->getHasTaskReward());
}

TEST_F(ReplyTest, ANewAnnouncementHoldsTheStoredOne) {
    // No decode is called: the constructor alone fills the record from the announcement text kept
    // in Settings.
    SystemPostPush first;  // the settings' default text
    EXPECT_EQ(first.getInfo(), "无公告！");
    EXPECT_EQ(first.getActionName(), "确定");
    EXPECT_EQ(first.getHideWhen(), 1);
    EXPECT_EQ(first.getAutoShow(), 0);  // stored as false: no number

    // The stored text has the same form as the push itself, so the next record to be created takes
    // its fields from it with the usual keys.
    Settings::getInstance()->setSysPostPush(
        R"({"type":"SystemPostPush","info":"Maintenance at 9","actionId":3,"autoShow":1,"postId":12})");
    SystemPostPush second;
    EXPECT_EQ(second.getInfo(), "Maintenance at 9");
    EXPECT_EQ(second.getActionId(), 3);
    EXPECT_EQ(second.getAutoShow(), 1);
    EXPECT_EQ(second.getPostId(), 12);

    // Text that does not parse leaves the fields empty. The default announcement seen in `first`
    // does not come back, as it is itself only a stored text that has now been replaced.
    Settings::getInstance()->setSysPostPush("{broken");
    SystemPostPush third;
    EXPECT_EQ(third.getInfo(), "");
    EXPECT_EQ(third.getType(), "");
}

}  // namespace
