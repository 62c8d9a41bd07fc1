// The scripted records of the activity feature: the lists hold what was asked for, and a task
// claim is paid only as the server pays it.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "peer/lobby/LobbyReplies.h"

namespace {

using peer::LobbyReplies;

// Owns the tree cJSON_Parse returns and frees it once; a copy would free the same root twice, so
// copying is deleted. The items taken from it are borrowed and end with this object.
struct Parsed {
    explicit Parsed(const std::string& text) : root(cJSON_Parse(text.c_str())) {}
    ~Parsed() { cJSON_Delete(root); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    // The key has to be present: a lookup that finds nothing gives null, which is read here
    // without a test.
    int num(const char* key) const { return cJSON_GetObjectItemCaseSensitive(root, key)->valueint; }
    // Needs a key that holds a string, since valuestring is null for other JSON types.
    std::string str(const char* key) const { return cJSON_GetObjectItemCaseSensitive(root, key)->valuestring; }
    const cJSON* list() const { return cJSON_GetObjectItemCaseSensitive(root, "list"); }
    cJSON* root;
};

TEST(LobbyActivityRecordsTest, ListsHoldWhatWasAskedFor) {
    Parsed activities(LobbyReplies::ActivityList(51));
    EXPECT_EQ(activities.str("type"), "getActivityInfoRsp");
    ASSERT_EQ(cJSON_GetArraySize(activities.list()), 51);
    // Index 50 is the last of 51 entries, and its id fits ids that count up by one from
    // kFirstActivity.
    const cJSON* last = cJSON_GetArrayItem(activities.list(), 50);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(last, "id")->valueint, LobbyReplies::kFirstActivity + 50);
    EXPECT_STREQ(cJSON_GetObjectItemCaseSensitive(last, "icon")->valuestring, "act/120.png");
    // The four numbers of a task come out as taskId, tt, fs and gs, so the second one, {12, 2, 0,
    // 1}, also shows that the list keeps its order.
    Parsed tasks(LobbyReplies::TaskList({{21, 3, 1, 0}, {12, 2, 0, 1}}));
    ASSERT_EQ(cJSON_GetArraySize(tasks.list()), 2);
    const cJSON* second = cJSON_GetArrayItem(tasks.list(), 1);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(second, "taskId")->valueint, 12);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(second, "tt")->valueint, 2);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(second, "fs")->valueint, 0);
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(second, "gs")->valueint, 1);
    // The text holds format directives and has to come back unchanged, which it would not if it
    // were used as a format string.
    Parsed sms(LobbyReplies::SmsShare("%n%s", "http://dl/x"));
    EXPECT_EQ(sms.str("type"), "SmsShareInitRsp");
    EXPECT_EQ(sms.str("smscontent"), "%n%s");
    EXPECT_EQ(sms.str("downurl"), "http://dl/x");
}

// Task 21, with third number 1 and fourth 0, is the one that may be paid. Tasks 22 and 23 each
// differ from it in one of these two.
TEST(LobbyActivityRecordsTest, OnlyAListedReadyUnclaimedTaskIsPaid) {
    const std::vector<LobbyReplies::Task> tasks = {{21, 3, 1, 0}, {22, 3, 0, 0}, {23, 3, 1, 1}};
    struct Case {
        const char* request;
        int succ;
    } cases[] = {
        {R"({"type":"receiveTaskAwardReq","taskId":21})", 0},
        {R"({"type":"receiveTaskAwardReq","taskId":22})", 1},  // not ready
        {R"({"type":"receiveTaskAwardReq","taskId":23})", 1},  // claimed
        {R"({"type":"receiveTaskAwardReq","taskId":99})", 1},  // not listed
        {R"({"type":"receiveTaskAwardReq"})", 1},
        {"not json", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Parsed reply(LobbyReplies::TaskClaim(c.request, tasks));
        EXPECT_EQ(reply.str("type"), "receiveTaskAwardRsp");
        EXPECT_EQ(reply.num("succ"), c.succ);
        // The gold and the refusal text are read in separate branches because num and str need
        // their key to be there.
        if (c.succ == 0) {
            EXPECT_EQ(reply.num("addGold"), LobbyReplies::kAddGold);
        } else {
            EXPECT_EQ(reply.str("emsg"), LobbyReplies::kClaimRefused);
        }
    }
}

}  // namespace
