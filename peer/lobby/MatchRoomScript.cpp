/*
 * Builds two canned JSON replies as cJSON trees and prints each into a one-element list. TopList
 * and UserInfo parse the request only long enough to read one integer, and pass the whole text on
 * to LobbyReplies when that integer is not the one they serve. The picture functions go with the
 * leaderboard: their ids have to match the rows that TopList gives face id 0. Nothing is kept
 * between calls, so they can run in any order.
 */
#include "peer/lobby/MatchRoomScript.h"

#include <cjson/cJSON.h>

#include <utility>

#include "peer/lobby/LobbyReplies.h"

namespace peer {

namespace {

// Takes a null object, so a request that failed to parse reads as the fallback, just like a
// missing key or a value that is not a number.
int IntOf(const cJSON* o, const char* key, int fallback) {
    const cJSON* item = o ? cJSON_GetObjectItemCaseSensitive(o, key) : nullptr;
    return cJSON_IsNumber(item) ? item->valueint : fallback;
}

void Title(cJSON* o, int id, const char* name) {
    cJSON* title = cJSON_AddObjectToObject(o, "title");
    cJSON_AddNumberToObject(title, "id", id);
    cJSON_AddStringToObject(title, "name", name);
    cJSON* color = cJSON_AddArrayToObject(title, "color");
    for (int c : {250, 210, 90}) cJSON_AddItemToArray(color, cJSON_CreateNumber(c));
}

// Takes over the tree and deletes it, so the caller must not touch `reply` afterwards. A failed
// print gives an empty string.
std::string Print(cJSON* reply) {
    char* text = cJSON_PrintUnformatted(reply);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(reply);
    return out;
}

}  // namespace

std::vector<std::string> MatchRoomScript::TopList(const std::string& request, uint32_t ownId) {
    cJSON* in = cJSON_Parse(request.c_str());
    const int topId = IntOf(in, "topId", 0);
    cJSON_Delete(in);
    // A missing or unreadable "topId" reads as 0 and takes this way out too.
    if (topId != kListId) return LobbyReplies::For(request);
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", "getTopListRsp");
    cJSON_AddNumberToObject(o, "succ", 0);
    cJSON_AddNumberToObject(o, "topId", kListId);
    cJSON_AddStringToObject(o, "myNumber", kMyNumber);
    cJSON_AddNumberToObject(o, "myPlace", kMyPlace);
    cJSON_AddStringToObject(o, "title", "Weekly wins");
    // The user's id appears exactly once either way. Id 1005 is within 1000 to 1059 and keeps its
    // natural row 5; id 77 is not, so it replaces 1001 in row 1.
    const bool listed = ownId >= static_cast<uint32_t>(kFirstId) && ownId < static_cast<uint32_t>(kFirstId + kPlayers);
    cJSON* list = cJSON_AddArrayToObject(o, "list");
    for (int i = 0; i < kPlayers; ++i) {
        const uint32_t id = !listed && i == kMyRow ? ownId : static_cast<uint32_t>(kFirstId + i);
        cJSON* e = cJSON_CreateObject();
        cJSON_AddItemToArray(list, e);
        cJSON_AddNumberToObject(e, "userId", id);
        // Every third name is longer than a row shows.
        const std::string name = (i % 3 == 0 ? "Tournament player " : "Player ") + std::to_string(i + 1);
        cJSON_AddStringToObject(e, "nickname", name.c_str());
        cJSON_AddNumberToObject(e, "gender", i % 2);
        // Rows 0, 4, 8 and so on get 0, the others 1 to 6: row 3 gets 4 and row 5 gets 6.
        // PicturedIds relies on this rule.
        cJSON_AddNumberToObject(e, "faceid", i % 4 == 0 ? 0 : 1 + i % 6);  // own pictures and built-in heads
        cJSON_AddNumberToObject(e, "place", i + 1);
        cJSON_AddNumberToObject(e, "country_id", 47);
        // Both figures fall from row to row and stay positive for 60 players: the last row has 64
        // and 1625000. Row 72 would bring the second one to 0.
        cJSON_AddStringToObject(e, "extInfo1", std::to_string(300 - 4 * i).c_str());
        cJSON_AddStringToObject(e, "extInfo2", std::to_string(9000000 - 125000 * i).c_str());
        Title(e, 1 + i % 3, "Shark");
    }
    return {Print(o)};
}

// The win rate literal is cut into pieces because a hex escape runs on through any hex digits
// after it: "\x9A" directly followed by "55" would be read as one escape.
std::vector<std::string> MatchRoomScript::UserInfo(const std::string& request, uint32_t ownId) {
    cJSON* in = cJSON_Parse(request.c_str());
    const int userId = IntOf(in, "friendUserID", 0);
    cJSON_Delete(in);
    // The sign is tested before the cast, since -1 would otherwise turn into 4294967295 and could
    // equal a large `ownId`.
    if (userId <= 0 || static_cast<uint32_t>(userId) != ownId) return LobbyReplies::For(request);
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", "getUserInfoRsp");
    cJSON_AddNumberToObject(o, "succ", 0);
    cJSON_AddNumberToObject(o, "userId", userId);
    cJSON_AddStringToObject(o, "nickname", "Dravo player");
    cJSON_AddStringToObject(o, "location", "Bergen");
    cJSON_AddNumberToObject(o, "country_id", 47);
    // "Win rate: 55% (120 hands)" with the full-width colon and parentheses.
    cJSON_AddStringToObject(o, "winRate",
                            "\xE8\x83\x9C\xE7\x8E\x87\xEF\xBC\x9A"
                            "55%\xEF\xBC\x88"
                            "120\xEF\xBC\x89");
    cJSON_AddStringToObject(o, "sign", "one more hand");
    cJSON_AddNumberToObject(o, "vip", 0);
    cJSON_AddNumberToObject(o, "hvip", 0);
    cJSON_AddStringToObject(o, "gold", "50000");
    cJSON_AddNumberToObject(o, "gem", 10);
    cJSON_AddNumberToObject(o, "gender", 0);
    cJSON_AddNumberToObject(o, "maxWinDaily", 125000);
    // Counts the named cups below, not the entry with id -1, so the two have to change together.
    cJSON_AddNumberToObject(o, "cupsCount", 2);
    cJSON_AddNumberToObject(o, "faceid", 3);
    cJSON* gifts = cJSON_AddObjectToObject(o, "gifts");
    // Keys "1" to "5" carry the counts 5 down to 1.
    for (int k = 1; k <= 5; ++k) cJSON_AddNumberToObject(gifts, std::to_string(k).c_str(), 6 - k);
    // Two cups on show and an empty place.
    cJSON* cups = cJSON_AddArrayToObject(o, "cups");
    const std::pair<int, const char*> kCups[] = {{5, "Sit and Go"}, {12, "First win"}, {-1, ""}};
    for (const auto& c : kCups) {
        cJSON* cup = cJSON_CreateObject();
        cJSON_AddItemToArray(cups, cup);
        cJSON_AddNumberToObject(cup, "cupId", c.first);
        cJSON_AddStringToObject(cup, "name", c.second);
    }
    Title(o, 2, "Shark");
    return {Print(o)};
}

// Rows 0, 4 and 8 have face id 0 in TopList, while row 3 has face id 4. A change to the face rule
// there has to be followed here.
std::vector<uint32_t> MatchRoomScript::PicturedIds() {
    // Rows with pictures of their own (face id 0) and one with a built-in head.
    return {kFirstId, kFirstId + 4, kFirstId + 8, kFirstId + 3};
}

// The folder is a whole-number division: 1004 gives "avatar/0/1004.jpg" and 250007 gives
// "avatar/2/250007.jpg".
std::string MatchRoomScript::PicturePath(uint32_t userId) {
    return "avatar/" + std::to_string(userId / 100000) + "/" + std::to_string(userId) + ".jpg";
}

std::string MatchRoomScript::Picture() {
    static const unsigned char kJpeg[] = {
        0xFF, 0xD8,  // SOI
        0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00, 0x01, 0x01, 0x00, 0x00,
        0x01, 0x00, 0x01, 0x00, 0x00,                                                  // APP0
        0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x11, 0x00,  // SOF0: 4 x 4, one component
        0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x5A, 0xA5,        // SOS and a little data
        0xFF, 0xD9};                                                                   // EOI
    // The length is passed explicitly because the data holds zero bytes; read as a C string it
    // would end after four bytes.
    return std::string(reinterpret_cast<const char*>(kJpeg), sizeof kJpeg);
}

}  // namespace peer
