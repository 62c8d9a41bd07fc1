/*
 * Runs a table of cases over the reward and dot flags held by two singletons, Settings and
 * UserData. allFlags gives each flag a name, a getter and a setter, and flagCases pairs an action
 * with the names it should move. The main test puts all listed flags at the case's start value,
 * runs the action and compares them one by one, so no case depends on the one before.
 * Notifications act on the user data, pushed events and task lists on the settings, and the dot
 * cases call checkNewItem on the user data directly.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "StateFixture.h"
#include "core/Settings.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"

// One flag at a time: each case raises (or clears) one VIP, high-VIP, cup, task
// or reward flag and checks that no other flag, in the settings or in the user
// data, moved. A flag mapped to its neighbour, or a branch left out, fails here.
namespace {

// The JSON tree is freed as soon as decode returns, so a record must not keep pointers into it for
// later use.
template <class Record>
void decodeInto(Record& record, const std::string& text) {
    cJSON* root = cJSON_Parse(text.c_str());
    record.decode(root);
    cJSON_Delete(root);
}

// A "getEventNotifyRsp" as the lobby takes it: decoded, then applied to the user.
void notify(const std::string& text) {
    GetEventNotifyRsp reply;
    decodeInto(reply, text);
    UserData::getInstance()->applyEventNotify(reply);
}

struct Flag {
    const char* name;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// `prop` is pasted onto get and set, so both accessors have to exist under the same ending. The
// lambdas capture nothing and fetch the singleton at each call, so a Flag holds no pointer that
// could go stale when the singletons are dropped.
#define SETTINGS_FLAG(name, prop)                                  \
    Flag {                                                         \
        name, [] { return Settings::getInstance()->get##prop(); }, \
            [](bool v) { Settings::getInstance()->set##prop(v); }  \
    }
#define USER_FLAG(name, prop)                                      \
    Flag {                                                         \
        name, [] { return UserData::getInstance()->get##prop(); }, \
            [](bool v) { UserData::getInstance()->set##prop(v); }  \
    }

// Only flags listed here are reset and watched, so a new flag has to be added before the cases can
// notice it moving. The name's prefix tells which singleton holds the flag, as most endings occur
// in both.
std::vector<Flag> allFlags() {
    return {
        SETTINGS_FLAG("settings.vip", HasVipReward),
        SETTINGS_FLAG("settings.hvip", HasHVipReward),
        SETTINGS_FLAG("settings.exchangable", HasExchangableItem),
        SETTINGS_FLAG("settings.task", HasTaskReward),
        SETTINGS_FLAG("settings.sysTask", HasSysTaskReward),
        SETTINGS_FLAG("settings.dailyTask", HasDailyTaskReward),
        SETTINGS_FLAG("settings.newActivity", NewActivityItem),
        SETTINGS_FLAG("settings.activityReward", HasActivityReward),
        SETTINGS_FLAG("settings.cup", HasCupReward),
        SETTINGS_FLAG("settings.shopDot", ShopNewItem),
        SETTINGS_FLAG("settings.friendDot", FriendNewItem),
        SETTINGS_FLAG("settings.rewardDot", RewardNewItem),
        SETTINGS_FLAG("settings.rankDot", RankNewItem),
        USER_FLAG("user.vip", HasVipReward),
        USER_FLAG("user.hvip", HasHVipReward),
        USER_FLAG("user.exchangable", HasExchangableItem),
        USER_FLAG("user.task", HasTaskReward),
        USER_FLAG("user.sysTask", HasSysTaskReward),
        USER_FLAG("user.dailyTask", HasDailyTaskReward),
        USER_FLAG("user.newActivity", NewActivityItem),
        USER_FLAG("user.activityReward", HasActivityReward),
        USER_FLAG("user.cup", HasCupReward),
        USER_FLAG("user.shopDot", ShopNewItem),
        USER_FLAG("user.friendDot", FriendNewItem),
        USER_FLAG("user.rewardDot", RewardNewItem),
        USER_FLAG("user.rankDot", RankNewItem),
        USER_FLAG("user.activityDot", ActivityNewItem),
    };
}

// Every flag starts at `start`; after `apply` exactly the flags in `changed`
// hold the other value.
struct FlagCase {
    std::string name;
    bool start;
    std::function<void()> apply;
    // Names as given by allFlags. An empty set means that nothing may move.
    std::set<std::string> changed;
};

// The nine keys of "getEventNotifyRsp" and the user flag each one drives.
const std::vector<std::pair<const char*, const char*>> kNotifyKeys = {
    {"hasVipReward", "user.vip"},
    {"hasHVipReward", "user.hvip"},
    {"hasExchangableItem", "user.exchangable"},
    {"hasTaskReward", "user.task"},
    {"hasSystemTaskReward", "user.sysTask"},
    {"hasRecyclableTaskReward", "user.dailyTask"},
    {"newActivityItem", "user.newActivity"},
    {"hasActivityReward", "user.activityReward"},
    {"hasCupReward", "user.cup"},
};

// A "getEventNotifyRsp" with `key` at `value` and every other key at the other value.
std::string notifyWith(const std::string& key, int value) {
    std::string text = R"({"type":"getEventNotifyRsp","succ":0)";
    // The value has to be 0 or 1 for `1 - value` to be its opposite. Raising "hasCupReward" sends
    // 1 for it and 0 for the other eight, which repeats their start value, so just the one flag
    // should move.
    for (const auto& k : kNotifyKeys)
        text += ",\"" + std::string(k.first) + "\":" + std::to_string(k.first == key ? value : 1 - value);
    return text + "}";
}

// The seven event names of the pushed settings and the settings flag each sets.
const std::vector<std::pair<const char*, const char*>> kEventNames = {
    {"hasVipReward", "settings.vip"},
    {"hasHVipReward", "settings.hvip"},
    {"hasExchangableItem", "settings.exchangable"},
    {"hasTaskReward", "settings.task"},
    {"newActivityItem", "settings.newActivity"},
    {"hasActivityReward", "settings.activityReward"},
    {"hasCupReward", "settings.cup"},
};

// The list is captured by value because the lambda runs long after the argument is gone. Decoding
// alone is expected to update the settings, so no apply step follows.
std::function<void()> tasks(const std::string& list) {
    return [list] {
        GetTaskInfoRsp reply;
        decodeInto(reply, R"({"type":"getTaskInfoRsp","succ":0,"list":[)" + list + "]}");
    };
}

// One user flag raised, then the red dots derived from the user flags.
std::function<void()> userFlagThenDots(const char* flag) {
    // Only the pointer is captured, so the name has to outlive the case; the callers pass
    // literals.
    return [flag] {
        // Comparing through std::string matches the text; comparing the two pointers would not. A
        // name that is not in the list raises nothing.
        for (const Flag& f : allFlags())
            if (f.name == std::string(flag)) f.set(true);
        UserData::getInstance()->checkNewItem();
    };
}

std::vector<FlagCase> flagCases() {
    std::vector<FlagCase> cases;
    // Each key is tried both ways: raised while all flags are down, and cleared while all are up.
    for (const auto& k : kNotifyKeys) {
        const std::string key = k.first;
        cases.push_back({"notify raises " + key, false, [key] { notify(notifyWith(key, 1)); }, {k.second}});
        cases.push_back({"notify clears " + key, true, [key] { notify(notifyWith(key, 0)); }, {k.second}});
    }
    // Each event is pushed alone and is expected to raise its own settings flag, with the user
    // data left as it was.
    for (const auto& e : kEventNames) {
        const std::string event = e.first;
        cases.push_back({"push event " + event,
                         false,
                         [event] {
                             OtherMessagePush push;
                             decodeInto(push, R"({"type":"OtherMessagePush","events":[")" + event + R"("]})");
                             push.checkNewItem();
                         },
                         {e.second}});
    }
    // Type 3 is a system task and type 2 a daily one, and "fs" 1 marks a ready task. A ready task
    // raises the general flag as well as the flag of its type.
    cases.push_back({"a ready system task",
                     false,
                     tasks(R"({"tt":3,"fs":1},{"tt":2,"fs":0})"),
                     {"settings.task", "settings.sysTask"}});
    cases.push_back({"a ready daily task",
                     false,
                     tasks(R"({"tt":3,"fs":0},{"tt":2,"fs":1})"),
                     {"settings.task", "settings.dailyTask"}});
    // Type 1 has no flag of its own, so only the general one rises. The system task beside it has
    // "fs" 2, which does not count as ready.
    cases.push_back(
        {"a ready task of another kind", false, tasks(R"({"tt":1,"fs":1},{"tt":3,"fs":2})"), {"settings.task"}});
    cases.push_back({"a claimed system task is not ready", false, tasks(R"({"tt":3,"fs":0,"gs":1})"), {}});
    // Starting with all flags up, the ready system task holds up the general flag and its own, and
    // only the daily flag falls.
    cases.push_back(
        {"no daily task ready any more", true, tasks(R"({"tt":3,"fs":1},{"tt":2,"fs":0})"), {"settings.dailyTask"}});
    // The list holds no system task at all, and that has to clear the flag just as an unready one
    // does.
    cases.push_back({"no system task ready any more", true, tasks(R"({"tt":2,"fs":1})"), {"settings.sysTask"}});
    cases.push_back({"no task ready at all",
                     true,
                     tasks(R"({"tt":2,"fs":0})"),
                     {"settings.task", "settings.sysTask", "settings.dailyTask"}});
    // Each dot case raises a single source and expects that source plus one dot. VIP, high VIP and
    // daily task lead to the reward dot, exchangable to the shop dot, new activity, activity
    // reward and system task to the activity dot, and cup to the rank dot. No case moves the
    // friend dot or a dot in the settings.
    cases.push_back({"dots: vip", false, userFlagThenDots("user.vip"), {"user.vip", "user.rewardDot"}});
    cases.push_back({"dots: hvip", false, userFlagThenDots("user.hvip"), {"user.hvip", "user.rewardDot"}});
    cases.push_back(
        {"dots: daily task", false, userFlagThenDots("user.dailyTask"), {"user.dailyTask", "user.rewardDot"}});
    cases.push_back(
        {"dots: exchangable", false, userFlagThenDots("user.exchangable"), {"user.exchangable", "user.shopDot"}});
    cases.push_back(
        {"dots: new activity", false, userFlagThenDots("user.newActivity"), {"user.newActivity", "user.activityDot"}});
    cases.push_back({"dots: activity reward",
                     false,
                     userFlagThenDots("user.activityReward"),
                     {"user.activityReward", "user.activityDot"}});
    cases.push_back(
        {"dots: system task", false, userFlagThenDots("user.sysTask"), {"user.sysTask", "user.activityDot"}});
    cases.push_back({"dots: cup", false, userFlagThenDots("user.cup"), {"user.cup", "user.rankDot"}});
    cases.push_back({"dots: task alone has none", false, userFlagThenDots("user.task"), {"user.task"}});
    return cases;
}

class RewardFlagTest : public StateTest {};

TEST_F(RewardFlagTest, EachCaseMovesOnlyItsOwnFlags) {
    const std::vector<Flag> flags = allFlags();
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.name);
        // Resets the dots too, so one raised by an earlier case cannot make this one pass.
        for (const Flag& f : flags) f.set(c.start);
        c.apply();
        for (const Flag& f : flags) {
            // A listed flag has to hold the opposite of the start value: with start true, a name
            // in `changed` is expected to be false and the others still true.
            const bool expected = c.changed.count(f.name) ? !c.start : c.start;
            EXPECT_EQ(f.get(), expected) << f.name;
        }
    }
}

// The case loop only asks whether a known flag is in `changed`, so a misspelt name there would
// never be looked up and its demand would go unnoticed.
TEST_F(RewardFlagTest, EveryCaseNamesFlagsThatExist) {
    std::set<std::string> names;
    for (const Flag& f : allFlags()) names.insert(f.name);
    for (const FlagCase& c : flagCases())
        for (const std::string& n : c.changed) EXPECT_TRUE(names.count(n)) << c.name << ": " << n;
}

}  // namespace
