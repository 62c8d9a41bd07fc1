#pragma once

#include <string>
#include <vector>

#include "HubFixture.h"
#include "app/GameResources.h"
#include "app/GameScene.h"
#include "app/MainScene.h"
#include "features/match/MatchRoomLayer.h"
#include "features/match/MatchRoomView.h"
#include "lm/FrameCache.h"
#include "state/GameRoomInfo.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/GameDialog.h"

// The services up with a signed-in user and the lobby and web peers on loopback (HubTest), the
// tournaments of the test in GameData, and the room shown as the scene flow shows it.
struct MatchRoomTest : HubTest {
    void SetUp() override {
        HubTest::SetUp();
        for (const char* sheet : GameResources::kSheets) lm::FrameCache::instance().addFramesFromFile(sheet);
        GameData::getInstance()->clearRooms();
    }
    static void addTournament(int gameId, int apply, int service, int award = 50000) {
        GameRoomInfo record;
        record.kind = GameRoomInfo::kMatch;
        record.gameId = gameId;
        record.json = "{\"award\":" + std::to_string(award) + ",\"apply\":" + std::to_string(apply) +
                      ",\"service\":" + std::to_string(service) + ",\"cleargold\":0}";
        GameData::getInstance()->addRoomInfo(&record);
    }
    // The room as the lobby's tournament card opens it: a game scene of the room's type.
    MatchRoomLayer* openRoom() {
        EventController::getInstance()->enterMatchRoom();
        lm::TestKit::frame();
        return room();
    }
    static GameScene* game() { return dynamic_cast<GameScene*>(lm::Stage::instance().getCurrentScene()); }
    static MatchRoomLayer* room() {
        GameScene* g = game();
        return g ? dynamic_cast<MatchRoomLayer*>(g->getChildByTag(MatchRoomLayer::kTag)) : nullptr;
    }
    static std::vector<MatchRoomView*> tiles(MatchRoomLayer* r) {
        std::vector<MatchRoomView*> out;
        for (lm::Node* c : r->getChildren())
            if (auto* t = dynamic_cast<MatchRoomView*>(c)) out.push_back(t);
        return out;
    }
    static std::string textAt(lm::Node* parent, int tag) {
        return parent ? lm::TestKit::textOf(parent->getChildByTag(tag)) : "";
    }
    static std::vector<int> roomStack(MatchRoomLayer* r) {
        return std::vector<int>(r->getRoomLayerStack().begin(), r->getRoomLayerStack().end());
    }
    // The room's requests reach the peer, which leaves the answers to the test.
    void Script(peer::LobbyPeer& l) override {
        for (const char* type : {"getTopListReq", "getUserInfoReq"})
            l.On(type, [](const std::string&) { return std::vector<std::string>{}; });
    }
    // The room asks (leaderboard or profile, by the reply's type), and the reply comes as the
    // lobby stream hands it over.
    static void reply(const std::string& json) {
        if (MatchRoomLayer* r = room()) {
            if (json.find("getTopListRsp") != std::string::npos) r->displayRank();
            if (json.find("getUserInfoRsp") != std::string::npos) r->displayUserInfo();
        }
        deliver(json);
    }
    // "getTopListRsp" with n players from id 1000 (the own id at index own when in range).
    static std::string topList(int n, int myPlace, int own = -1, const std::string& myNumber = "12000") {
        std::string list;
        for (int i = 0; i < n; ++i) {
            const int id = i == own ? static_cast<int>(kUserId) : 1000 + i;
            list += (i ? "," : "") + std::string("{\"userId\":") + std::to_string(id) + ",\"nickname\":\"player" +
                    std::to_string(i) + "\",\"gender\":" + std::to_string(i % 2) +
                    ",\"faceid\":" + std::to_string(i % 8) + ",\"place\":" + std::to_string(100 - i) +
                    ",\"extInfo1\":\"" + std::to_string(1000 * i) + "\",\"extInfo2\":\"x" + std::to_string(i) + "\"}";
        }
        return R"({"type":"getTopListRsp","succ":0,"topId":4,"myNumber":")" + myNumber + R"(","myPlace":)" +
               std::to_string(myPlace) + R"(,"title":"This week","list":[)" + list + "]}";
    }
    static std::string userInfo(int userId,
                                const std::string& winRate =
                                    "Rate\xEF\xBC\x9A"
                                    "55%\xEF\xBC\x88"
                                    "all\xEF\xBC\x89",
                                const std::string& cups = "[]", int faceId = 7, int gender = 1) {
        return R"({"type":"getUserInfoRsp","succ":0,"userId":)" + std::to_string(userId) +
               R"(,"nickname":"Ann","location":"Oslo","winRate":")" + winRate +
               R"(","sign":"hi","gem":12,"gold":"3456789",)" + R"("gender":)" + std::to_string(gender) +
               R"(,"maxWinDaily":12000,"cupsCount":2,"faceid":)" + std::to_string(faceId) + R"(,"cups":)" + cups +
               R"(,"title":{"id":2,"name":"Ace","color":[1,2,3]},"gifts":{"1":1,"2":2,"3":3,"4":4,"5":5}})";
    }
};
