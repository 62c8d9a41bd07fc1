/*
 * Feeds malformed, oversized and randomly damaged JSON to the decoders of server replies and
 * pushes, to show that none of them crashes on it. The into template wraps each record type in a
 * function of one signature, decoders() lists them, and decodeWithAll runs one tree through the
 * whole list, whatever message it resembles. Most checks are implicit: decoded values are mostly
 * not compared, and a test passes when every decoder returns. The fixture supplies fresh settings
 * and a reset stage, which makes each test start from the same state.
 */
#include <functional>
#include <random>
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
#include "protocol/OtherMessagePush.h"
#include "protocol/ReceiveActivityAwardRsp.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/SendSpeakerRsp.h"
#include "protocol/SmsShareInitRsp.h"
#include "protocol/SystemPostPush.h"

namespace {

// Hides the record type behind a plain function, so unrelated records fit in one list. The record
// is created inside the call and no state carries over between inputs; the second decode meets a
// record that is already filled, which is where leftover lists or pointers would show.
template <class Reply>
std::function<void(const cJSON*)> into() {
    return [](const cJSON* root) {
        Reply reply;
        reply.decode(root);
        reply.decode(root);  // and again in place
    };
}

// Every reply and push decoder; each gets a fresh record.
std::vector<std::function<void(const cJSON*)>> decoders() {
    // A record is covered by these tests only if it is listed here, so a new reply or push needs
    // its own entry.
    return {
        into<BuyCommodityRsp>(),      into<BuyGoldPackageRsp>(),       into<ExchangeGoodsRsp>(),
        into<GetActivityDetailRsp>(), into<GetActivityInfoRsp>(),      into<GetCommodityRsp>(),
        into<GetCupInfoRsp>(),        into<GetEventNotifyRsp>(),       into<GetFriendListRsp>(),
        into<GetGemPackageRsp>(),     into<GetGiftGivingListRsp>(),    into<GetGoldPackageRsp>(),
        into<GetHVIPAwardInfoRsp>(),  into<GetHVIPAwardRsp>(),         into<GetOnlineRewardRsp>(),
        into<GetQuitMsgRsp>(),        into<GetTaskInfoRsp>(),          into<GetTopListRsp>(),
        into<GetUserInfoRsp>(),       into<GetVIPAwardInfoRsp>(),      into<GetVIPAwardRsp>(),
        into<GetWheelListRsp>(),      into<GetWheelRunRsp>(),          into<HasOnlineRewardRsp>(),
        into<InvitePush>(),           into<ModifyProfileRsp>(),        into<NewHandTeachOverRsp>(),
        into<OtherMessagePush>(),     into<ReceiveActivityAwardRsp>(), into<ReceiveCupAwardRsp>(),
        into<ReceiveTaskAwardRsp>(),  into<ReturnToTheLobbyRsp>(),     into<SendOrAcceptRsp>(),
        into<SendSpeakerRsp>(),       into<SmsShareInitRsp>(),         into<SystemPostPush>(),
        into<StatusRspMsg>(),
    };
}

// The tree is const and shared by all decoders in turn, and the root may be null when the text did
// not parse.
void decodeWithAll(const cJSON* root) {
    for (const auto& decode : decoders()) decode(root);
}

// Keys of many records at once, nested lists and objects included.
const char* const kEverything =
    R"({"type":"x","succ":0,"emsg":"e","gold":"123","gem":1,"list":[{"id":1,"gold":"5","title":{"id":1,"color":[1,2,3]},)"
    R"("obj":{"exGold":1}},{"tt":3,"fs":1}],"cups":[{"cupId":1},{"ID":2}],"gifts":{"1":1},"title":{"id":2,"color":[4,5,6]},)"
    R"("items":[[1,2],[3]],"gemCost":{"0":1},"bestCards":[1,2,3,4,5],"award":{"gold":1},"awards":[{"gold":1},{"gold":2}],)"
    R"("events":["hasTaskReward"],"dailyReward":{"gold":1},"vipInfo":[{"name":"v"}],"hvipinfo":[{"name":"h"}],)"
    R"("onlineRewardDelay":3,"pop-up":1,"nickname":"n","info":"i"})";

// Builds a random value for the caller to free. Lists and objects get three children down to depth
// 2 and stay empty at depth 3, which ends the recursion.
cJSON* junk(std::mt19937& random, int depth) {
    switch (random() % 9) {
        case 0:
            return cJSON_CreateNull();
        case 1:
            return cJSON_CreateTrue();
        case 2:
            // Finite, but far outside every integer type, so a decoder that casts the double
            // without a range check has undefined behaviour.
            return cJSON_CreateNumber(1e308);
        case 3:
            return cJSON_CreateNumber(-1e308);
        case 4:
            // The generator gives 0 to 4294967295, so the shift covers exactly the signed 32-bit
            // range, from -2147483648 to 2147483647.
            return cJSON_CreateNumber(static_cast<double>(random()) - 2147483648.0);
        case 5:
            // Holds printf conversions, in case the text is ever used as a format, and two bytes
            // that never occur in valid UTF-8.
            return cJSON_CreateString("%s%s%n\xff\xfe");
        case 6:
            // Has the form of a number but lies far below the 64-bit range, for fields that are
            // sent as digits in a string.
            return cJSON_CreateString("-99999999999999999999999");
        case 7: {
            cJSON* array = cJSON_CreateArray();
            for (int i = 0; depth < 3 && i < 3; ++i) cJSON_AddItemToArray(array, junk(random, depth + 1));
            return array;
        }
        default: {
            cJSON* object = cJSON_CreateObject();
            // Uses keys that also occur in kEverything, so the decoders look at these values
            // instead of skipping them.
            for (int i = 0; depth < 3 && i < 3; ++i)
                cJSON_AddItemToObject(object, i == 0 ? "gold" : i == 1 ? "id" : "title", junk(random, depth + 1));
            return object;
        }
    }
}

// Every node of the tree, for picking one at random.
void collect(cJSON* node, std::vector<cJSON*>& out) {
    // Walks children before siblings and leaves out the node it was given, so a caller that passes
    // the root can never pick the root itself.
    for (cJSON* child = node->child; child; child = child->next) {
        out.push_back(child);
        collect(child, out);
    }
}

class HostileTest : public LobbyTest {};

TEST_F(HostileTest, OddRootsAndDeepNesting) {
    std::string deep(5000, '[');
    deep += std::string(5000, ']');
    std::string deepObject;
    // Each pass opens an object and a list, so 900 passes nest 1800 levels, closed in the reverse
    // order below.
    for (int i = 0; i < 900; ++i) deepObject += R"({"list":[)";
    deepObject += "1";
    for (int i = 0; i < 900; ++i) deepObject += "]}";
    const std::vector<std::string> inputs = {
        "",
        "null",
        "0",
        "\"text\"",
        "[]",
        "[{}]",
        "{}",
        R"({"type":null,"succ":null,"emsg":null})",
        R"({"succ":1e400,"emsg":"big"})",
        R"({"list":{"0":{"id":1}},"cups":"abc","items":{"0":[1]}})",
        deep,
        deepObject,
    };
    for (const std::string& input : inputs) {
        // Text that cJSON cannot parse gives a null root, which the decoders must accept;
        // cJSON_Delete accepts it too.
        cJSON* root = cJSON_Parse(input.c_str());
        decodeWithAll(root);
        cJSON_Delete(root);
    }
}

TEST_F(HostileTest, HugeArraysAreReadWithoutTrouble) {
    std::string list = R"({"succ":0,"list":[)";
    std::string awards = R"({"awards":[)";
    for (int i = 0; i < 20000; ++i) {
        // The comma goes before every element but the first, since a trailing one would make the
        // whole text invalid.
        list += (i ? "," : "") + std::string(R"({"place":1,"tt":3})");
        awards += (i ? "," : "") + std::string(R"({"gold":1})");
    }
    list += "]}";
    awards += "]}";
    auto top = decoded<GetTopListRsp>(list);
    // All 20000 entries must be kept: the list has no upper limit on its length.
    EXPECT_EQ(top->getRankInfoItems().size(), 20000u);
    auto push = decoded<OtherMessagePush>(awards);
    EXPECT_NE(push->getAwardsItem(4), nullptr);
}

TEST_F(HostileTest, RandomlyDamagedTreesNeverHurt) {
    // The fixed seed, used with plain remainders and no library distribution, gives the same
    // damage on every run, so a failing round can be repeated.
    std::mt19937 random(20261231);
    for (int round = 0; round < 300; ++round) {
        cJSON* root = cJSON_Parse(kEverything);
        ASSERT_NE(root, nullptr);
        for (int hits = 0; hits < 3; ++hits) {
            // The list is rebuilt for each hit because the previous one freed a subtree, and old
            // pointers into it would dangle. It cannot be empty: hits change values in place, so
            // the root keeps its top-level entries.
            std::vector<cJSON*> nodes;
            collect(root, nodes);
            cJSON* victim = nodes[random() % nodes.size()];
            cJSON* replacement = junk(random, 0);
            // Swap the value in place, keeping its key and its place in the parent.
            std::swap(victim->type, replacement->type);
            // The children change hands together with the type, so each subtree keeps exactly one
            // owner.
            std::swap(victim->child, replacement->child);
            std::swap(victim->valuestring, replacement->valuestring);
            std::swap(victim->valueint, replacement->valueint);
            std::swap(victim->valuedouble, replacement->valuedouble);
            // After the swaps the replacement holds the victim's old value, so this frees the old
            // value while the new one lives on in the tree.
            cJSON_Delete(replacement);
        }
        decodeWithAll(root);
        cJSON_Delete(root);
    }
}

}  // namespace
