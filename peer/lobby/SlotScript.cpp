/*
 * Plays a two-card slot game over JSON texts. Register routes the requests to Answer, which takes
 * the mutex, checks the session and picks a private handler by "type". A round runs from Start
 * through at most two Changes to End, with `m_roundOpen` deciding which of them is allowed. An
 * optional pusher thread makes the shared pool grow through ChangePush under the same mutex. The
 * private handlers expect the lock to be held already, so they must not call the public functions
 * that take it.
 */
#include "peer/lobby/SlotScript.h"

#include <cjson/cJSON.h>

#include <chrono>

#include "peer/lobby/LobbyPeer.h"

namespace peer {

namespace {

// Wins by hand type, in wagers: nothing, both high, suited, a pair, aces.
constexpr int kPays[] = {0, 2, 3, 5, 20};
// What the pool restarts from after a jackpot; the constructor's own pool amount is not held to
// it.
constexpr int kPoolFloor = 100000;

// Takes over the tree and deletes it, so each tree can be printed just once.
std::string Print(cJSON* o) {
    char* printed = cJSON_PrintUnformatted(o);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(o);
    return out;
}

// Starts a success reply. Pushes build their own object instead, since they carry no "succ".
cJSON* Reply(const char* type) {
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", type);
    cJSON_AddNumberToObject(o, "succ", 0);
    return o;
}

// As text the whole 64-bit amount survives; a JSON number in cJSON is a double, exact only up to
// 2^53.
void GoldText(cJSON* o, const char* key, int64_t gold) {
    cJSON_AddStringToObject(o, key, std::to_string(gold).c_str());
}

void Cards(cJSON* o, int a, int b) {
    cJSON* list = cJSON_AddArrayToObject(o, "pokers");
    cJSON_AddItemToArray(list, cJSON_CreateNumber(a));
    cJSON_AddItemToArray(list, cJSON_CreateNumber(b));
}

void Wagers(cJSON* o, const std::vector<int>& wagers) {
    cJSON* list = cJSON_AddArrayToObject(o, "wagers");
    for (int w : wagers) cJSON_AddItemToArray(list, cJSON_CreateNumber(w));
}

// A card is one byte with the suit 0 to 3 in the high half and the rank 1 to 13 in the low half:
// 0x2C is suit 2, rank 12.
int Rank(int card) { return card & 0x0F; }
int Suit(int card) { return card >> 4; }
// The ace has rank 1, so it needs a test of its own beside ten to king.
bool High(int card) { return Rank(card) == 1 || Rank(card) >= 10; }

// An integer member; false when it is missing or no whole number.
bool IntOf(const cJSON* root, const char* key, int& out) {
    // The comparison turns away fractions (2.5 has `valueint` 2) and numbers beyond the int range,
    // which cJSON clamps. `out` is left alone on failure.
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(root, key);
    if (!cJSON_IsNumber(item) || item->valuedouble != static_cast<double>(item->valueint)) return false;
    out = item->valueint;
    return true;
}

}  // namespace

// The seed is mixed in 32-bit unsigned arithmetic, which may wrap, and then widened. It has to be
// set before the body runs, because Draw advances it.
SlotScript::SlotScript(unsigned seed, int64_t gold, int gems, int64_t pool)
    : m_seed(seed * 2654435761u + 1), m_gold(gold), m_gems(gems), m_pool(pool) {
    m_poolCards[0] = Draw({});
    m_poolCards[1] = Draw({m_poolCards[0]});
}

// A std::thread destroyed while still joinable ends the program, so the pusher is joined first.
SlotScript::~SlotScript() { StopPushing(); }

// A small linear congruential generator of the script's own, so a seed gives the same run.
unsigned SlotScript::Next() {
    // Only the upper 31 bits are handed out, because the low bits of such a generator repeat in
    // short cycles. The 64-bit overflow is intended arithmetic.
    m_seed = m_seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(m_seed >> 33);
}

// Draws again until the card is not in `except`. Index 37 becomes suit 2, rank 12, so 0x2C.
// Nothing else is held back: a hand may contain the pool's cards, and without that the jackpot
// hand could never come up.
int SlotScript::Draw(std::initializer_list<int> except) {
    for (;;) {
        const int index = static_cast<int>(Next() % 52);
        const int card = ((index / 13) << 4) | (index % 13 + 1);
        bool taken = false;
        for (int e : except) taken = taken || e == card;
        if (!taken) return card;
    }
}

// The order of the tests decides. The pool's two cards win first, in either order, even when they
// are also a pair or suited. Suited comes before both high, so the ten and king of one suit give
// 2, not 1.
int SlotScript::HandType(int a, int b, int poolA, int poolB) {
    if ((a == poolA && b == poolB) || (a == poolB && b == poolA)) return kJackpotType;
    if (Rank(a) == Rank(b)) return Rank(a) == 1 ? 4 : 3;
    if (Suit(a) == Suit(b)) return 2;
    if (High(a) && High(b)) return 1;
    return 0;
}

// The jackpot type 5 lies past the end of the table and gives 0, since End pays the pool
// separately. A pair at a wager of 500 gives 2500.
int64_t SlotScript::WinFor(int type, int wager) {
    if (type < 0 || type >= static_cast<int>(sizeof kPays / sizeof kPays[0])) return 0;
    return static_cast<int64_t>(kPays[type]) * wager;
}

void SlotScript::Register(LobbyPeer& lobby) {
    // The handlers keep `this`, so the script has to outlive any request the lobby may still
    // deliver.
    for (const char* type : {"SlotsInitReq", "SlotsStartReq", "SlotsChangeReq", "SlotsEndReq", "SlotsGradeReq",
                             "joinOnlineGoldReq", "leaveOnlineGoldReq"})
        lobby.On(type, [this](const std::string& request) { return Answer(request); });
}

// Logs and answers under the reply's name, as in "SlotsStartRsp: a round is open". It changes
// nothing else, so a refused request leaves round, gold and gems as they were.
std::string SlotScript::Fail(const std::string& type, const std::string& why) {
    m_errors.push_back(type + ": " + why);
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", type.c_str());
    cJSON_AddNumberToObject(o, "succ", 1);
    cJSON_AddStringToObject(o, "emsg", why.c_str());
    return Print(o);
}

std::vector<std::string> SlotScript::Answer(const std::string& request) {
    // Held for the whole request, so the pusher cannot change the pool between a handler's checks
    // and its reply.
    std::lock_guard<std::mutex> lock(m_mutex);
    cJSON* root = cJSON_ParseWithLength(request.data(), request.size());
    const cJSON* type = cJSON_IsObject(root) ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
    const std::string t = cJSON_IsString(type) && type->valuestring ? type->valuestring : "";
    // "SlotsInitReq" loses its last three letters and becomes "SlotsInitRsp". A type of three
    // letters or fewer falls back to "SlotsRsp".
    const std::string reply = t.size() > 3 ? t.substr(0, t.size() - 3) + "Rsp" : "SlotsRsp";
    std::vector<std::string> out;
    // Every request opens with the session it goes out in.
    const cJSON* first = root ? root->child : nullptr;
    // cJSON keeps members in text order, so the first child is the first key written. Array
    // elements have no key, which makes a top-level array fail here as well.
    const bool session = first && first->string && std::string(first->string) == "sid" && cJSON_IsString(first) &&
                         first->valuestring && first->valuestring[0] != '\0';
    int n = 0;
    if (!session) {
        out.push_back(Fail(reply, "no session"));
    } else if (t == "SlotsInitReq") {
        out.push_back(InitReply());
    } else if (t == "SlotsStartReq") {
        out.push_back(IntOf(root, "wager", n) ? Start(n) : Fail(reply, "no wager"));
    } else if (t == "SlotsChangeReq") {
        out.push_back(IntOf(root, "index", n) ? Change(n) : Fail(reply, "no index"));
    } else if (t == "SlotsEndReq") {
        out = End();
    } else if (t == "SlotsGradeReq") {
        out.push_back(Grade());
    } else if (t == "joinOnlineGoldReq") {
        out.push_back(Join());
    } else if (t == "leaveOnlineGoldReq") {
        out.push_back(Print(Reply("leaveOnlineGoldRsp")));
    }
    // Freed only after the dispatch, because `type` and `first` point into the tree and the
    // handlers' arguments are read from it. A type that matches no branch leaves the list empty.
    cJSON_Delete(root);
    return out;
}

std::string SlotScript::InitReply() {
    cJSON* o = Reply("SlotsInitRsp");
    cJSON_AddNumberToObject(o, "minGold", kMinGold);
    cJSON_AddNumberToObject(o, "level", m_level);
    cJSON_AddNumberToObject(o, "maxLevel", kMaxLevel);
    cJSON_AddNumberToObject(o, "gradeGemCost", kGradeGemCost);
    cJSON_AddStringToObject(o, "gradeTip", "Raise your bet levels for 20 gems?");
    Wagers(o, m_wagers);
    return Print(o);
}

std::string SlotScript::Start(int wager) {
    if (m_roundOpen) return Fail("SlotsStartRsp", "a round is open");
    bool known = false;
    for (int w : m_wagers) known = known || w == wager;
    if (!known) return Fail("SlotsStartRsp", "no such wager");
    // The minimum applies to the small wagers too: with 900 gold even a wager of 100 is refused.
    if (m_gold < kMinGold || m_gold < wager) return Fail("SlotsStartRsp", "not enough gold");
    // The wager is paid here, after all the checks, so End only ever adds gold.
    m_gold -= wager;
    m_wager = wager;
    m_changes = 0;
    m_roundOpen = true;
    m_cards[0] = Draw({});
    m_cards[1] = Draw({m_cards[0]});
    cJSON* o = Reply("SlotsStartRsp");
    Cards(o, m_cards[0], m_cards[1]);
    cJSON_AddNumberToObject(o, "pokerType", HandType(m_cards[0], m_cards[1], m_poolCards[0], m_poolCards[1]));
    GoldText(o, "gold", m_gold);
    return Print(o);
}

std::string SlotScript::Change(int index) {
    if (!m_roundOpen) return Fail("SlotsChangeRsp", "no round open");
    if (index != 0 && index != 1) return Fail("SlotsChangeRsp", "no such card");
    if (m_changes >= 2) return Fail("SlotsChangeRsp", "no more changes");
    // The first change costs one and a half wagers, the second one wager: at 500 that is 750, then
    // 500.
    const int64_t cost = m_changes == 0 ? static_cast<int64_t>(m_wager) * 3 / 2 : m_wager;
    if (m_gold < cost) return Fail("SlotsChangeRsp", "not enough gold");
    m_gold -= cost;
    ++m_changes;
    // Both current cards are excluded, so the new one differs from the card it replaces and from
    // the one that stays.
    m_cards[index] = Draw({m_cards[0], m_cards[1]});
    cJSON* o = Reply("SlotsChangeRsp");
    cJSON_AddNumberToObject(o, "index", index);
    cJSON_AddNumberToObject(o, "newPoker", m_cards[index]);
    cJSON_AddNumberToObject(o, "pokerType", HandType(m_cards[0], m_cards[1], m_poolCards[0], m_poolCards[1]));
    GoldText(o, "gold", m_gold);
    return Print(o);
}

std::vector<std::string> SlotScript::End() {
    if (!m_roundOpen) return {Fail("SlotsEndRsp", "no round open")};
    // Closed before the payout, so a second end request is refused instead of paying again.
    m_roundOpen = false;
    ++m_ends;
    const int type = HandType(m_cards[0], m_cards[1], m_poolCards[0], m_poolCards[1]);
    const int64_t win = WinFor(type, m_wager);
    m_gold += win;
    // `m_ends` has already counted this end, so it is at least 1 and a `m_jackpotEnd` of 0 never
    // matches.
    const bool jackpot = type == kJackpotType || m_ends == m_jackpotEnd;
    // Copied because the pool is reset further down, while the gold and both award pushes need the
    // old amount.
    const int64_t award = m_pool;
    // When the chosen end brings the jackpot, the ordinary win is paid as well: a pair at 500
    // earns 2500 plus the pool.
    if (jackpot) m_gold += award;
    cJSON* o = Reply("SlotsEndRsp");
    cJSON_AddNumberToObject(o, "pokerType", type);
    // Holds the hand's own win without the pool, whereas "gold" already includes the pool.
    cJSON_AddNumberToObject(o, "wingold", static_cast<double>(win));
    GoldText(o, "gold", m_gold);
    std::vector<std::string> out{Print(o)};
    if (!jackpot) return out;
    cJSON* a = cJSON_CreateObject();
    cJSON_AddStringToObject(a, "type", "OGPAwardPush");
    GoldText(a, "gold", award);
    out.push_back(Print(a));
    cJSON* news = cJSON_CreateObject();
    cJSON_AddStringToObject(news, "type", "SlotsAwardPush");
    cJSON_AddStringToObject(news, "msg", ("The jackpot of " + std::to_string(award) + " gold is won!").c_str());
    out.push_back(Print(news));
    // A new pool with new cards.
    m_pool = kPoolFloor;
    // The hand was judged against the old pool cards above, so these must not be redrawn any
    // earlier.
    m_poolCards[0] = Draw({});
    m_poolCards[1] = Draw({m_poolCards[0]});
    cJSON* s = cJSON_CreateObject();
    cJSON_AddStringToObject(s, "type", "OGPStartPush");
    GoldText(s, "goldpool", m_pool);
    Cards(s, m_poolCards[0], m_poolCards[1]);
    out.push_back(Print(s));
    return out;
}

std::string SlotScript::Grade() {
    if (m_level >= kMaxLevel) return Fail("SlotsGradeRsp", "highest bet level");
    if (m_gems < kGradeGemCost) return Fail("SlotsGradeRsp", "not enough gems");
    m_gems -= kGradeGemCost;
    ++m_level;
    // The list grows from a top wager of 1000 to 5000 at level 2 and 25000 at level 3, where the
    // level check stops it. An open round keeps its own `m_wager`.
    m_wagers.push_back(m_wagers.back() * 5);
    cJSON* o = Reply("SlotsGradeRsp");
    cJSON_AddStringToObject(o, "emsg", ("Bet level " + std::to_string(m_level)).c_str());
    cJSON_AddNumberToObject(o, "minGold", kMinGold);
    cJSON_AddNumberToObject(o, "level", m_level);
    cJSON_AddNumberToObject(o, "maxLevel", kMaxLevel);
    cJSON_AddNumberToObject(o, "gradeGemCost", kGradeGemCost);
    cJSON_AddStringToObject(o, "gradeTip", "Raise your bet levels for 20 gems?");
    Wagers(o, m_wagers);
    cJSON_AddNumberToObject(o, "gem", m_gems);
    return Print(o);
}

// Only reports the pool as it stands; no membership is recorded.
std::string SlotScript::Join() {
    cJSON* o = Reply("joinOnlineGoldRsp");
    GoldText(o, "goldpool", m_pool);
    Cards(o, m_poolCards[0], m_poolCards[1]);
    return Print(o);
}

// The count of ends only grows, so a number that has already been passed never takes effect.
void SlotScript::AwardJackpotAtEnd(int end) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jackpotEnd = end;
}

std::string SlotScript::ChangePush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adds 10 to 199 gold. The amount comes from the same generator as the cards, so each push
    // shifts the later draws: a seed repeats a run only when the pushes fall between the same
    // requests.
    m_pool += 10 + static_cast<int64_t>(Next() % 190);
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", "OGPChangePush");
    GoldText(o, "goldpool", m_pool);
    return Print(o);
}

std::string SlotScript::StartPush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "type", "OGPStartPush");
    GoldText(o, "goldpool", m_pool);
    Cards(o, m_poolCards[0], m_poolCards[1]);
    return Print(o);
}

void SlotScript::StartPushing(LobbyPeer& lobby, double seconds) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier pusher is
    // joined first.
    StopPushing();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the new thread starts; a flag left over from the last stop would end its
        // loop at once.
        m_stopPushing = false;
    }
    // The lobby is held by reference and has to stay alive until StopPushing has returned.
    m_pusher = std::thread([this, &lobby, seconds] {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto gap =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        // Returns false when the gap has passed, which leads to a push, and true once a stop is
        // asked for. The first push therefore comes one full gap after the start.
        while (!m_wake.wait_for(lock, gap, [this] { return m_stopPushing; })) {
            // ChangePush takes this same mutex, which is not recursive, so keeping it here would
            // deadlock. It is taken again below because the wait needs it held.
            lock.unlock();
            lobby.Push(ChangePush());
            lock.lock();
        }
    });
}

void SlotScript::StopPushing() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so the pusher cannot miss the change between testing the flag and
        // going to sleep.
        m_stopPushing = true;
    }
    m_wake.notify_all();
    // Joined with the lock released, since the pusher needs it to leave its wait. Without a
    // running pusher this does nothing, so repeated stops are fine.
    if (m_pusher.joinable()) m_pusher.join();
}

int64_t SlotScript::Gold() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gold;
}
int SlotScript::Gems() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gems;
}
int64_t SlotScript::Pool() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pool;
}
int SlotScript::Ends() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ends;
}
// Returns a copy, so the caller can read it while requests go on adding entries.
std::vector<std::string> SlotScript::Errors() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

}  // namespace peer
