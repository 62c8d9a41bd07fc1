#include "LocalPeer.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "peer/hall/HallPeer.h"
#include "peer/lobby/LobbyPeer.h"
#include "peer/lobby/LobbyReplies.h"
#include "peer/lobby/MatchRoomScript.h"
#include "peer/lobby/SlotScript.h"
#include "peer/login/LoginPeer.h"
#include "peer/table/TablePeer.h"
#include "peer/web/WebPeer.h"

// The peer library (peer/, dravo_peer) is wired here and only here. It serves the game server's
// side (the login connection and the game connection share its endpoint, its login side signs any
// user in, and the table and the hall serve the connections that logged in to them), the lobby
// server's answers to what the lobby asks on its way (the session, the way back from a table, the
// red points, the gem list, the online reward) and the web server's (pictures, uploads, statistics).
struct LocalPeer::Impl {
    std::unique_ptr<peer::LoginPeer> game;
    std::unique_ptr<peer::TablePeer> table;  // the poker table, on the game endpoint too
    std::unique_ptr<peer::HallPeer> hall;    // the betting hall, on the game endpoint too
    std::unique_ptr<peer::LobbyPeer> lobby;
    std::unique_ptr<peer::WebPeer> web;
    std::unique_ptr<peer::SlotScript> slot;  // the lobby's slot machine, answered by the lobby
};

namespace {
const char kLoopback[] = "127.0.0.1";
// The slot script's seed and the account it starts from; its pool above 32 bits.
constexpr unsigned kSlotSeed = 2024;
constexpr int64_t kSlotGold = 200000;
constexpr int kSlotGems = 60;
constexpr int64_t kSlotPool = 5000000000LL;

// A fresh key text for this run: 29 printable characters, like the shipped configuration's.
std::string makeKey() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string key;
    for (int i = 0; i < 29; ++i) key += kChars[pick(rd)];
    return key;
}

// Fresh ids of this run for the relief's fallback package: decimal or lowercase hexadecimal.
std::string randomDigits(int n, bool hex) {
    static const char kHex[] = "0123456789abcdef";
    std::random_device rd;
    std::uniform_int_distribution<int> pick(0, hex ? 15 : 9);
    std::string out;
    for (int i = 0; i < n; ++i) out += kHex[pick(rd)];
    return out;
}

int whatOf(const std::string& request) {
    cJSON* root = cJSON_Parse(request.c_str());
    const cJSON* what = root ? cJSON_GetObjectItemCaseSensitive(root, "what") : nullptr;
    const int value = cJSON_IsNumber(what) ? what->valueint : 0;
    cJSON_Delete(root);
    return value;
}

peer::LobbyPeer::Script answer(const std::string& reply) {
    return [reply](const std::string&) { return std::vector<std::string>{reply}; };
}

// What the fresh sides of a run are set to before they start; a feature's script changes
// what its visit needs and leaves the rest as the scripts before it left them.
struct Setup {
    peer::LoginPeer& game;
    peer::TablePeer& table;
    peer::HallPeer& hall;
    std::map<std::string, peer::LobbyPeer::Script> lobby;  // by request type
    peer::SlotScript& slot;
    peer::WebPeer& web;
    platform::Deployment& deployment;
    double timeScale = 1.0;
    peer::TablePeer::LocalFeatures tableFeatures;  // the table's visit: the shop run's hands, the props, ...
    int hands = 2;                                 // the hands the run plays at the table before its visits there
    bool hallRelief = false;                       // the hall offers the relief (the shop run's)
    bool shortResult = false;                      // the hall's next round comes soon after each result
    bool hallInvite = false;                       // a friend invites the client in the hall after the first round
    bool matchRooms = false;                       // the login offers the tournaments of the match visit
    bool newUser = false;                          // the first login signs a new user in (the tutorial comes)
};

// The login side: any user signed in, with the tournaments when the match visit wants them; a new
// user (tutorial not done) at the first login when the tutorial's visit wants one.
void signIn(Setup& s) {
    const bool matchRooms = s.matchRooms;
    auto fresh = std::make_shared<std::atomic<bool>>(s.newUser);
    s.game.SetScript([matchRooms, fresh](const peer::LoginPeer::Request& request) {
        std::vector<peer::LoginPeer::Reply> replies =
            matchRooms ? peer::LoginPeer::MatchReplies(request) : peer::LoginPeer::DefaultReplies(request);
        if (!fresh->exchange(false)) return replies;
        for (peer::LoginPeer::Reply& reply : replies)
            if (reply.command == 1102) reply.data = peer::LoginPeer::DefaultUserReply(request, 0);
        return replies;
    });
}

// The hall's rounds for the users the login side signed in.
void serveHall(Setup& s) { s.hall.ServeSignedIn(s.game, s.timeScale, s.hallRelief, s.shortResult, s.hallInvite); }

// The table's endless hands for the user the login side signed in; with the shop run the run's
// hands, then (once its visits are under way) a bust and the relief; with the props the props
// offered, and the bust four hands later, after the props visit's; with the cup two more.
void playAtTable(Setup& s) {
    peer::LoginPeer* login = &s.game;
    s.tableFeatures.bustHand = static_cast<size_t>(std::max(s.hands, 0) + (s.tableFeatures.props ? 4 : 0) +
                                                   (s.tableFeatures.cupAfterHand ? 2 : 0));
    s.table.SetScript(peer::TablePeer::LocalPlay(
        [login](int32_t& userId, std::string& name) {
            const std::vector<peer::LoginPeer::Request> signedIn = login->Requests();
            if (signedIn.empty()) return false;
            userId = signedIn.back().sdkUserId > 0 ? signedIn.back().sdkUserId : 1;  // as the login side signs in
            name = signedIn.back().displayName;
            return true;
        },
        s.tableFeatures));
}

// Every run: hands at the table, rounds in the hall, the lobby's answers on the road (login,
// lobby, table, lobby, quit), and this run's fallback package.
void scriptPlay(Setup& s) {
    serveHall(s);
    playAtTable(s);
    s.lobby["initSessionReq"] = answer(R"({"type":"initSessionRsp","succ":0})");
    s.lobby["returnToTheLobbyReq"] = answer(R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})");
    s.lobby["getEventNotifyReq"] = answer(R"({"type":"getEventNotifyRsp","succ":0})");
    // The quit pop-up's texts, and no rating before the app quits.
    s.lobby["getQuitMsgReq"] = answer(
        R"({"type":"getQuitMsgRsp","succ":0,"msg1":"Leaving the tables?","msg2":"Come back","msg3":"for your bonus","pop-up":0})");
    s.lobby["getGemPackageReq"] = answer(R"({"type":"getGemPackageRsp","succ":0,"list":[]})");
    // Nothing to claim yet: the online reward in ten minutes, the free spin in an hour.
    s.lobby["hasOnlineRewardReq"] = [](const std::string& request) {
        const int what = whatOf(request);
        return std::vector<std::string>{R"({"type":"hasOnlineRewardRsp","succ":1,"emsg":"later","what":)" +
                                        std::to_string(what) + R"(,"wait":)" + (what == 0 ? "600" : "3600") + "}"};
    };
    s.deployment.setFallbackPackage(randomDigits(8, false), randomDigits(32, true), randomDigits(32, true));
}

// The shop visits: the table busts the player in the hand after the run's and offers the relief
// (its charge the run's fallback package), the hall
// offers it after its round kLocalReliefRound; the account offers Google Play and Fortumo, so
// the purchases go through the channel list, and the lobby sells its own packages and sale.
void scriptShop(Setup& s) {
    s.hallRelief = true;
    serveHall(s);
    s.tableFeatures.shopRun = true;
    playAtTable(s);
    s.lobby["initSessionReq"] = [](const std::string&) {
        return std::vector<std::string>{R"({"type":"initSessionRsp","succ":0})",
                                        R"({"type":"OtherMessagePush","feeway":5,"onlineRewardDelay":600})"};
    };
    s.lobby.erase("getGemPackageReq");
}

// The daily reward of a third day in a row: its five days and today's gold.
const char* const kDailyReward =
    R"("dailyRewardGold":2000,"lianxu.count":3,"dailyReward":{"gold":2000},"awards":[{"gold":1000},)"
    R"({"gold":2000},{"gold":0,"dj_zhanbu":1},{"gold":3000},{"gold":0,"dj_toushi":2}])";
// The gold after the daily reward the cup's claim brought: the cup's total and its 2,000.
const char* const kGoldAfterDaily = "12345680901";

// The cups visit: the table awards cup 5 of level 3 at the end of the hand after the run's; the
// lobby lists it and pays its claim (its own records of both).
void scriptCups(Setup& s) {
    s.tableFeatures.cupAfterHand = std::max(s.hands, 0) + 1;
    playAtTable(s);
}

// The settings the session pushed (its "OtherMessagePush", "" for none), pushed again with
// today's daily reward; the free spin is not offered again.
std::string withDailyReward(const std::string& settings) {
    cJSON* push = settings.empty() ? nullptr : cJSON_Parse(settings.c_str());
    if (!push) push = cJSON_Parse(R"({"type":"OtherMessagePush"})");
    cJSON* daily = cJSON_Parse((std::string("{") + kDailyReward + "}").c_str());
    if (!push || !daily) {
        cJSON_Delete(push);
        cJSON_Delete(daily);
        return std::string(R"({"type":"OtherMessagePush",)") + kDailyReward + "}";
    }
    cJSON_DeleteItemFromObjectCaseSensitive(push, "freeLottery");
    for (cJSON* item = daily->child; item; item = item->next) {
        cJSON_DeleteItemFromObjectCaseSensitive(push, item->string);
        cJSON_AddItemToObject(push, item->string, cJSON_Duplicate(item, true));
    }
    char* printed = cJSON_PrintUnformatted(push);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(push);
    cJSON_Delete(daily);
    return out;
}

// ... and, once the session's answers are all scripted: after the cup's claim the lobby pushes
// the session's settings again with the daily reward, which it pays once at the next claim (the
// cup's gold and the day's 2,000); any other claim gets its own record.
void scriptCupsDaily(Setup& s) {
    auto settings = std::make_shared<std::string>();
    auto lock = std::make_shared<std::mutex>();
    peer::LobbyPeer::Script session = s.lobby["initSessionReq"];
    s.lobby["initSessionReq"] = [session, settings, lock](const std::string& request) {
        std::vector<std::string> replies = session(request);
        for (const std::string& reply : replies) {
            if (peer::LobbyPeer::TypeOf(reply) != "OtherMessagePush") continue;
            std::lock_guard<std::mutex> guard(*lock);
            *settings = reply;
        }
        return replies;
    };
    auto due = std::make_shared<std::atomic<bool>>(false);
    s.lobby["receiveCupAwardReq"] = [due, settings, lock](const std::string& request) {
        std::vector<std::string> replies = peer::LobbyReplies::For(request);
        std::string pushed;
        {
            std::lock_guard<std::mutex> guard(*lock);
            pushed = *settings;
        }
        due->store(true);
        replies.push_back(withDailyReward(pushed));
        return replies;
    };
    s.lobby["getOnlineRewardReq"] = [due](const std::string& request) {
        if (!due->exchange(false)) return peer::LobbyReplies::For(request);
        return std::vector<std::string>{std::string(R"({"type":"getOnlineRewardRsp","succ":0,"gold":")") +
                                        kGoldAfterDaily +
                                        R"(","award":{"gold":2000,"dj_zhanbu":0,"dj_huanpai":0,"dj_toushi":0}})"};
    };
}

// The props visit: the table offers the three props with a few units of each, and a bot
// changes a card each hand (with the shop run, its bust comes four hands later).
void scriptProps(Setup& s) {
    s.tableFeatures.props = true;
    playAtTable(s);
}

// The presents visit: the bots answer the client's presents and friend requests.
// The bots' cards show a win rate in the full-width colon and parenthesis the card cuts at.
void scriptPresents(Setup& s) {
    s.tableFeatures.presents = true;
    playAtTable(s);
    s.lobby["getUserInfoReq"] = [](const std::string& request) {
        std::string reply = peer::LobbyReplies::Record("getUserInfoRsp", request);
        cJSON* root = cJSON_Parse(reply.c_str());
        if (!root) return std::vector<std::string>{reply};
        cJSON_ReplaceItemInObject(root, "winRate", cJSON_CreateString("Win rate：52%（25 of 48）"));
        char* printed = cJSON_PrintUnformatted(root);
        if (printed) reply = printed;
        cJSON_free(printed);
        cJSON_Delete(root);
        return std::vector<std::string>{reply};
    };
}

// A faster hall: the next round some five seconds after each result, while the desk's steps
// of the last one still run.
void scriptShortResult(Setup& s) {
    s.shortResult = true;
    serveHall(s);
}

// The slot visit: the machine's requests and the jackpot pool answered by the seeded slot
// script, which awards the jackpot at the first collect.
void scriptSlot(Setup& s) {
    peer::SlotScript* slot = &s.slot;
    for (const char* type : {"SlotsInitReq", "SlotsStartReq", "SlotsChangeReq", "SlotsEndReq", "SlotsGradeReq",
                             "joinOnlineGoldReq", "leaveOnlineGoldReq"})
        s.lobby[type] = [slot](const std::string& request) { return slot->Answer(request); };
    slot->AwardJackpotAtEnd(1);
}

// The table chat's visit: the bots answer each chat in turn and the first brings a task line;
// the lobby answers a loudspeaker line and pushes it to every client (as it always does).
void scriptChat(Setup& s) {
    s.tableFeatures.chat = true;
    playAtTable(s);
}

// The lottery's visit: its target a hand after the run's.
void scriptLottery(Setup& s) {
    s.tableFeatures.lotteryTarget = std::max(s.hands, 0) + 1;
    playAtTable(s);
}

// The invitation's visits: seven friends to invite from the empty last chair; the one invited
// invites back (after a stranger), and the table the client follows to seats that friend; the
// hall has a friend (the first) invite the client (after a stranger) after its first round.
void scriptInvite(Setup& s) {
    s.tableFeatures.invite = true;
    playAtTable(s);
    s.hallInvite = true;
    serveHall(s);
}

// The tournament room's visit: the login offers four tournaments (one beyond the user's gold,
// one the room does not show), the lobby answers the leaderboard and the own profile for the
// user the login side signed in, and the web server holds a few players' pictures.
void scriptMatch(Setup& s) {
    s.matchRooms = true;
    signIn(s);
    peer::LoginPeer* login = &s.game;
    auto ownId = [login] {
        std::string key;
        uint32_t userId = 0;
        return login->IssuedSession(key, userId) ? userId : 0u;
    };
    s.lobby["getTopListReq"] = [ownId](const std::string& request) {
        return peer::MatchRoomScript::TopList(request, ownId());
    };
    s.lobby["getUserInfoReq"] = [ownId](const std::string& request) {
        return peer::MatchRoomScript::UserInfo(request, ownId());
    };
    for (uint32_t id : peer::MatchRoomScript::PicturedIds())
        s.web.SetPicture(peer::MatchRoomScript::PicturePath(id), peer::MatchRoomScript::Picture(), 1767261600);
}

// The lobby tour: the wheel opens in free mode at the costs 1, 10, 100 and 0 (the free level)
// and pays a small prize on the free spin, then a big award on the gem spin, which leaves fewer
// gems than level 2 costs. The session's pushed settings say the free spin is due, so the hub
// offers the wheel, and the daily reward of a three-day streak. The rewards get the lobby's own
// lists, and a refused VIP award; the rankings and the friend list get the lobby's own records.
void scriptLobbyTour(Setup& s) {
    peer::LobbyPeer::Script session = s.lobby["initSessionReq"];
    // The daily reward, offered on entry.
    static const char* const daily = kDailyReward;
    s.lobby["initSessionReq"] = [session](const std::string& request) {
        std::vector<std::string> replies = session(request);
        const std::string push = R"("type":"OtherMessagePush")";
        for (std::string& reply : replies) {
            const size_t at = reply.find(push);
            if (at == std::string::npos) continue;
            reply.insert(at + push.size(), std::string(R"(,"freeLottery":1,)") + daily);
            return replies;
        }
        replies.push_back(std::string(R"({"type":"OtherMessagePush","freeLottery":1,)") + daily + "}");
        return replies;
    };
    // The high-VIP state is not known when the VIP award is refused: the dialog offers the shop.
    s.lobby["getVIPAwardReq"] = answer(R"({"type":"getVIPAwardRsp","succ":1,"emsg":"Recharge to become a VIP"})");
    auto inits = std::make_shared<std::atomic<int>>(0);
    s.lobby["LotteryInitReq"] = [inits](const std::string&) {
        std::string items;
        for (int level = 0; level < 4; ++level) {
            items += level ? ",[" : "[";
            for (int sector = 0; sector < 16; ++sector)
                items += (sector ? "," : "") + std::to_string(500 * (level + 1) * (sector + 1));
            items += "]";
        }
        const bool first = (*inits)++ == 0;
        return std::vector<std::string>{std::string(R"({"type":"LotteryInitRsp","succ":0,"freeMode":)") +
                                        (first ? "1" : "0") + R"(,"firstRun":1,)" +
                                        R"("gemCost":{"0":1,"1":10,"2":100,"3":0},"items":[)" + items + "]}"};
    };
    auto spins = std::make_shared<std::atomic<int>>(0);
    s.lobby["LotteryRunReq"] = [spins](const std::string&) {
        // The stop, the prize and the totals after it, spin by spin.
        struct Spin {
            int gidx, ggold, big, gem;
            const char* gold;
        };
        static const Spin kSpins[] = {{5, 3000, 0, 10, "53000"}, {11, 20000, 1, 9, "73000"}};
        const int n = (*spins)++;
        const Spin& r = kSpins[n < 2 ? n : 1];
        return std::vector<std::string>{R"({"type":"LotteryRunRsp","succ":0,"gold":")" + std::string(r.gold) +
                                        R"(","gem":)" + std::to_string(r.gem) + R"(,"gidx":)" + std::to_string(r.gidx) +
                                        R"(,"ggold":)" + std::to_string(r.ggold) + R"(,"bigAward":)" +
                                        std::to_string(r.big) + "}"};
    };
}

// The tutorial's visit: a new user signs in first (the lobby already answers "updateNewTagReq").
void scriptTutorial(Setup& s) {
    s.newUser = true;
    signIn(s);
}

// ... and the lobby's other stops: the gift exchange (its reply, then the server's invitation
// to a friend's table), a rating asked for on the first return from a place, and the quit's
// texts asking for one too.
void scriptLobbyStops(Setup& s) {
    s.lobby["sendOrAcceptReq"] = [](const std::string& request) {
        return std::vector<std::string>{peer::LobbyReplies::Record("sendOrAcceptRsp", request),
                                        peer::LobbyReplies::Record("invitePush")};
    };
    auto returns = std::make_shared<std::atomic<int>>(0);
    s.lobby["returnToTheLobbyReq"] = [returns](const std::string&) {
        const bool first = (*returns)++ == 0;
        return std::vector<std::string>{std::string(R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":)") +
                                        (first ? "1" : "0") + "}"};
    };
    s.lobby["getQuitMsgReq"] = answer(
        R"({"type":"getQuitMsgRsp","succ":0,"msg1":"Leaving the tables?","msg2":"Rate us","msg3":"before you go","pop-up":1})");
}

// The scripts by the feature whose visit needs them, in the order they apply.
using Script = void (*)(Setup&);
const std::vector<std::pair<std::string, Script>>& scripts() {
    static const std::vector<std::pair<std::string, Script>> kScripts = {{"play", scriptPlay},
                                                                         {"cups", scriptCups},
                                                                         {"shop", scriptShop},
                                                                         {"props", scriptProps},
                                                                         {"slot", scriptSlot},
                                                                         {"tutorial", scriptTutorial},
                                                                         {"chat", scriptChat},
                                                                         {"lottery", scriptLottery},
                                                                         {"invite", scriptInvite},
                                                                         {"short result", scriptShortResult},
                                                                         {"presents", scriptPresents},
                                                                         {"match", scriptMatch},
                                                                         {"lobby tour", scriptLobbyTour},
                                                                         {"lobby tour", scriptLobbyStops},
                                                                         {"cups", scriptCupsDaily}};
    return kScripts;
}
}  // namespace

LocalPeer::LocalPeer() : m_impl(std::make_unique<Impl>()) {}

LocalPeer::~LocalPeer() { stop(); }

bool LocalPeer::start(platform::Deployment& out, std::string& error, double timeScale,
                      const std::vector<std::string>& features, int hands) {
    stop();
    for (const std::string& feature : features) {
        bool known = false;
        for (const auto& script : scripts()) known = known || script.first == feature;
        if (!known) {
            error = "the local test peer has no script for " + feature;
            return false;
        }
    }
    const std::string key = makeKey();
    auto game = std::make_unique<peer::LoginPeer>(key);
    auto table = std::make_unique<peer::TablePeer>(game->frames());
    auto hall = std::make_unique<peer::HallPeer>(game->frames());
    platform::Deployment d;
    auto slot = std::make_unique<peer::SlotScript>(kSlotSeed, kSlotGold, kSlotGems, kSlotPool);
    auto web = std::make_unique<peer::WebPeer>();
    Setup setup{*game, *table, *hall, {}, *slot, *web, d, timeScale};
    setup.hands = hands;
    scriptPlay(setup);
    for (const auto& script : scripts()) {
        for (const std::string& feature : features)
            if (feature == script.first && feature != "play") script.second(setup);
    }
    auto lobby = std::make_unique<peer::LobbyPeer>();
    // The lobby takes only the session the login side issued.
    peer::LoginPeer* login = game.get();
    lobby->SetSessions([login](peer::LobbyPeer::Session& out) { return login->IssuedSession(out.sid, out.uid); });
    for (auto& answer : setup.lobby) lobby->On(answer.first, std::move(answer.second));
    if (!game->Start() || !lobby->Start() || !web->Start()) {
        error = "the local test peer cannot listen on loopback";
        return false;
    }
    d.setGame(kLoopback, game->port());
    d.setLobby(kLoopback, lobby->port());
    d.setWeb(kLoopback, web->port());
    d.setKey(key);
    m_impl->game = std::move(game);
    m_impl->table = std::move(table);
    m_impl->hall = std::move(hall);
    m_impl->lobby = std::move(lobby);
    m_impl->web = std::move(web);
    m_impl->slot = std::move(slot);
    // The pool grows between the machine's rounds as other players feed it.
    for (const std::string& feature : features)
        if (feature == "slot") m_impl->slot->StartPushing(*m_impl->lobby, 3.0 / timeScale);
    out = d;
    return true;
}

void LocalPeer::pushPayment(int gems, long long gold) {
    if (!m_impl->lobby) return;
    m_impl->lobby->Push(R"({"type":"FeePush","succ":0,"status":0,"gem":)" + std::to_string(gems) + R"(,"gold":")" +
                        std::to_string(gold) + R"(","amount":0.99})");
}

void LocalPeer::stop() {
    if (m_impl->slot) m_impl->slot->StopPushing();
    if (m_impl->table) m_impl->table->Stop();  // ends its pauses, so the serving threads can join
    if (m_impl->hall) m_impl->hall->Stop();
    if (m_impl->game) {
        m_impl->game->Stop();
        m_impl->game.reset();
    }
    m_impl->table.reset();
    m_impl->hall.reset();
    if (m_impl->lobby) {
        m_impl->lobby->Stop();
        m_impl->lobby.reset();
    }
    if (m_impl->web) {
        m_impl->web->Stop();
        m_impl->web.reset();
    }
    m_impl->slot.reset();
}

std::vector<std::string> LocalPeer::problems() const {
    std::vector<std::string> out = m_impl->lobby ? m_impl->lobby->Problems() : std::vector<std::string>();
    // A present whose 4070 the table refused (a wrong sender, a price beyond the gold) too.
    if (m_impl->table)
        for (const std::string& p : m_impl->table->Problems())
            if (p.rfind("request 4070", 0) == 0) out.push_back(p);
    return out;
}

bool LocalPeer::isRunning() const { return m_impl->game != nullptr; }

bool LocalPeer::hallGold(int32_t userId, int64_t& gold) const {
    return m_impl->hall && m_impl->hall->FindGold(userId, gold);
}

int LocalPeer::hallReliefRound() { return static_cast<int>(peer::HallPeer::kLocalReliefRound); }
