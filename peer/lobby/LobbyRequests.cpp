/*
 * Checks the texts a client sends to the lobby: a JSON request against a table of layouts, and the
 * heartbeat against one exact text. Check walks the keys in the order they were sent: "sid" first,
 * then the paging keys where the layout has them, "type", and the type's own keys, with nothing
 * left over. The first mismatch becomes the Verdict, as a session fault for a wrong "sid" or "uid"
 * and as a layout fault otherwise. The heartbeat is not JSON, so callers have to sort it out with
 * IsHeartbeat and use CheckHeartbeat for it.
 */
#include "peer/lobby/LobbyRequests.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <map>
#include <vector>

namespace peer {

namespace {

enum Kind { kNumber, kText };
struct Key {
    const char* name;
    Kind kind;
    // May be left out, but when sent it must stand at its place in the order and have the right
    // kind.
    bool optional;
    bool userId;            // must be the user's id
    bool positive = false;  // an id of someone: above 0
};
struct Layout {
    // "pageSize" and "pageNo" stand between "sid" and "type".
    bool paged;
    std::vector<Key> keys;
};

// These helpers keep the table short and set the flags by position; "positive" is left at its
// default except in Id. The order of keys in a layout is the order Check demands, so a new key
// must go where the client sends it.
Key N(const char* name) { return {name, kNumber, false, false}; }
Key S(const char* name) { return {name, kText, false, false}; }
Key OptS(const char* name) { return {name, kText, true, false}; }
Key Uid() { return {"uid", kNumber, false, true}; }
Key Id(const char* name) { return {name, kNumber, false, false, true}; }

// Every request the lobby server takes, by "type".
const std::map<std::string, Layout>& Layouts() {
    static const std::map<std::string, Layout> layouts = {
        {"initSessionReq", {false, {N("versionCode"), Uid(), S("channel")}}},
        {"getEventNotifyReq", {false, {Uid()}}},
        {"returnToTheLobbyReq", {false, {Uid()}}},
        {"getQuitMsgReq", {false, {Uid()}}},
        {"inviteReq", {false, {N("friendId"), N("timeout")}}},
        {"SmsShareInitReq", {false, {}}},
        {"getUserInfoReq", {false, {N("friendUserID")}}},
        {"modifyProfileReq", {false, {N("gender"), OptS("nickname"), OptS("sign"), OptS("location"), N("faceid")}}},
        {"SendSpeakerMessageReq", {false, {S("content"), N("paid")}}},
        {"sendUserMessageReq", {false, {N("friendUserId"), S("content")}}},
        {"getFriendListReq", {true, {}}},
        {"getGiftingListReq", {true, {}}},
        {"sendOrAcceptReq", {false, {Id("friendId")}}},
        {"addFriendReq", {false, {N("friendUserId")}}},
        {"removeFriendReq", {false, {N("friendUserId")}}},
        {"reportUserReq", {false, {N("targetId")}}},
        {"getGoldPackageReq", {true, {}}},
        {"buyGoldPackageReq", {false, {N("packId")}}},
        {"getCommodityReq", {true, {}}},
        {"buyCommodityReq", {false, {N("packId")}}},
        {"exchangeGoodsReq", {false, {N("goodsId"), S("consignee"), S("phone"), S("chargeNo"), S("address")}}},
        {"getGemPackageReq", {false, {OptS("channel")}}},
        {"updateNewTagReq", {false, {}}},
        {"getVIPAwardInfoReq", {true, {}}},
        {"getVIPAwardReq", {false, {}}},
        {"getHVIPAwardInfoReq", {true, {}}},
        {"getHVIPAwardReq", {false, {}}},
        {"getTaskInfoReq", {true, {}}},
        {"receiveTaskAwardReq", {false, {N("taskId")}}},
        {"submitTaskDoneReq", {false, {N("taskId")}}},
        {"getActivityInfoReq", {true, {}}},
        {"getActivityDetailReq", {false, {N("activityId")}}},
        {"receiveActivityAwardReq",
         {false,
          {N("activityId"), OptS("chargeNo"), OptS("chargeNoAgain"), OptS("phone"), OptS("consignee"),
           OptS("address")}}},
        {"getCupInfoReq", {true, {}}},
        {"receiveCupAwardReq", {false, {}}},
        {"getTopListReq", {true, {N("topId")}}},
        {"hasOnlineRewardReq", {true, {N("what")}}},
        {"getOnlineRewardReq", {true, {}}},
        {"LotteryInitReq", {true, {}}},
        {"LotteryRunReq", {true, {N("level")}}},
        {"LotteryLeaveReq", {false, {}}},
        {"WinGoldReq", {false, {N("where"), N("gold")}}},
        {"SlotsInitReq", {false, {}}},
        {"SlotsStartReq", {false, {N("wager")}}},
        {"SlotsChangeReq", {false, {N("index")}}},
        {"SlotsEndReq", {false, {}}},
        {"SlotsGradeReq", {false, {}}},
        {"joinOnlineGoldReq", {false, {}}},
        {"leaveOnlineGoldReq", {false, {}}},
    };
    return layouts;
}

// Judges the value, not the spelling: 3.0 and 1e3 pass, 2.5 does not. The finite test is needed
// because an infinite value equals its own floor. A null item is no number and fails.
bool IsInteger(const cJSON* item) {
    return cJSON_IsNumber(item) && std::isfinite(item->valuedouble) &&
           item->valuedouble == std::floor(item->valuedouble);
}

LobbyRequests::Verdict Fail(LobbyRequests::Fault fault, std::string what) { return {fault, std::move(what)}; }

}  // namespace

bool LobbyRequests::Known(const std::string& type) { return Layouts().count(type) != 0; }

// Only the start of the text is compared. The closing quote is part of it, so a longer type name
// that begins the same way does not count as a heartbeat.
bool LobbyRequests::IsHeartbeat(const std::string& text) { return text.rfind("{'type':'Heartbeat'", 0) == 0; }

LobbyRequests::Verdict LobbyRequests::CheckHeartbeat(const std::string& text, const std::string& sid) {
    // Must come before the comparison, or a heartbeat with an empty session would match an empty
    // sid. The comparison itself is exact: another spacing, key order or extra key fails.
    if (sid.empty()) return Fail(Fault::kSession, "heartbeat before the login issued a session");
    if (text != "{'type':'Heartbeat','sid':'" + sid + "'}")
        return Fail(Fault::kSession, "heartbeat not in the session the login issued: " + text);
    return {};
}

LobbyRequests::Verdict LobbyRequests::Check(const std::string& text, const std::string& sid, uint32_t uid) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return Fail(Fault::kLayout, "not a JSON object: " + text.substr(0, 80));
    }
    std::vector<const cJSON*> items;
    for (const cJSON* item = root->child; item; item = item->next) items.push_back(item);
    Verdict verdict;
    // Gives an empty name past the last key. Expected names are not empty, so once name(i) has
    // matched one, items[i] exists and can be read; the checks below rely on testing the name
    // first.
    auto name = [&](size_t i) { return std::string(i < items.size() && items[i]->string ? items[i]->string : ""); };
    const std::string type = [&] {
        // Looked up by name, because its position depends on the paging, which is known only once
        // the type has picked the layout. The position is checked further down.
        const cJSON* t = cJSON_GetObjectItemCaseSensitive(root, "type");
        return std::string(cJSON_IsString(t) && t->valuestring ? t->valuestring : "");
    }();
    const std::string what = (type.empty() ? std::string("a request") : type) + ": ";
    // The session is judged before the type and layout, so a request with both a wrong "sid" and
    // an unknown type is reported as a session fault.
    if (name(0) != "sid" || !cJSON_IsString(items[0])) {
        verdict = Fail(Fault::kSession, what + "\"sid\" is not its first key");
    } else if (sid.empty()) {
        verdict = Fail(Fault::kSession, what + "sent before the login issued a session");
    } else if (items[0]->valuestring != sid) {
        verdict = Fail(Fault::kSession,
                       what + "\"sid\" \"" + items[0]->valuestring + "\" is not the session the login issued");
    }
    auto found = Layouts().find(type);
    if (verdict.ok() && found == Layouts().end()) verdict = Fail(Fault::kLayout, what + "no such request");
    if (verdict.ok()) {
        const Layout& layout = found->second;
        size_t i = 1;
        if (layout.paged) {
            for (const char* paging : {"pageSize", "pageNo"}) {
                // For "getTopListReq" the positions are "sid" 0, "pageSize" 1, "pageNo" 2, "type"
                // 3 and "topId" 4.
                if (name(i) != paging || !IsInteger(items[i])) {
                    verdict = Fail(Fault::kLayout, what + "\"" + paging + "\" expected at key " + std::to_string(i));
                    break;
                }
                ++i;
            }
        }
        if (verdict.ok() && name(i) != "type")
            verdict = Fail(Fault::kLayout, what + "\"type\" expected at key " + std::to_string(i));
        ++i;
        for (const Key& key : layout.keys) {
            if (!verdict.ok()) break;
            if (name(i) != key.name) {
                // Skips the layout's key but leaves i where it is, so the same sent key is tried
                // against the next one. A "modifyProfileReq" without "nickname" has "sign" after
                // "gender": "nickname" is passed over and "sign" matches. Sent in swapped order,
                // the later key finds no place and fails.
                if (key.optional) continue;
                verdict = Fail(Fault::kLayout, what + "\"" + key.name + "\" expected at key " + std::to_string(i) +
                                                   (i < items.size() ? ", got \"" + name(i) + "\"" : ", got none"));
                break;
            }
            const cJSON* item = items[i];
            const bool typed = key.kind == kNumber ? IsInteger(item) : cJSON_IsString(item);
            if (!typed) {
                verdict = Fail(Fault::kLayout, what + "\"" + key.name + "\" is not a " +
                                                   (key.kind == kNumber ? "whole number" : "string"));
            } else if (key.positive && item->valuedouble <= 0) {
                verdict = Fail(Fault::kLayout, what + "\"" + key.name + "\" is no one's id");
            } else if (key.userId && item->valuedouble != static_cast<double>(uid)) {
                verdict = Fail(Fault::kSession, what + "\"uid\" " +
                                                    std::to_string(static_cast<long long>(item->valuedouble)) +
                                                    " is not the user's id " + std::to_string(uid));
            }
            ++i;
        }
        // Catches keys beyond the layout, a repeated last key among them.
        if (verdict.ok() && i < items.size())
            verdict = Fail(Fault::kLayout, what + "unexpected key \"" + name(i) + "\"");
    }
    // The items point into this tree, so it is deleted only now; the verdict holds its own text
    // and outlives it.
    cJSON_Delete(root);
    return verdict;
}

}  // namespace peer
