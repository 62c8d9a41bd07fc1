/*
 * Routes each parsed lobby message by its "type" to a decoder that stores what it carries and then
 * tells the slot machine, if one is open, to refresh. The machine is handed almost nothing
 * directly, so a decoder must finish storing cards, hand type and gold before it calls the
 * machine. Round replies pass a status check first, and a failed one shows a dialog and starts no
 * machine step. Round results and jackpot wins that arrive with the machine closed become toasts
 * on the table layer.
 */
#include "features/slot/DravoSlotData.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "core/ResourceLoader.h"
#include "features/slot/DravoSlot.h"
#include "protocol/DecodeJson.h"
#include "protocol/StatusRspMsg.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/TableText.h"

namespace {

constexpr float kToastSize = 24;

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// A gold text with at least one digit after blanks and a sign; a missing or unreadable one is
// not a gold of 0.
bool readGold(const cJSON* root, const char* key, int64_t& out) {
    // On false, out is untouched, so a caller's preset 0 stands or the caller can skip its update.
    // " -12" gives -12, while "", "-" and "abc" give false.
    const std::string t = DecodeJson::jsonGetGoldText(root, key);
    // The casts to unsigned char matter because the ctype functions are undefined for negative
    // char values.
    size_t i = 0;
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    out = DecodeJson::parseGold(t);
    return true;
}

// The two cards of a "pokers" array of exactly two elements, each taken as its low byte.
bool readTwoCards(const cJSON* root, uint8_t* cards) {
    // A list that is missing or of another length returns false and leaves the caller's cards as
    // they were.
    const cJSON* list = DecodeJson::jsonGetArray(root, "pokers");
    if (!cJSON_IsArray(list) || cJSON_GetArraySize(list) != 2) return false;
    for (int i = 0; i < 2; ++i) {
        const cJSON* c = cJSON_GetArrayItem(list, i);
        // An element that is not a number becomes card 0; 306 (0x132) becomes 50 (0x32).
        const double v = cJSON_IsNumber(c) ? c->valuedouble : 0;
        cards[i] = static_cast<uint8_t>(static_cast<int64_t>(v) & 0xFF);
    }
    return true;
}

}  // namespace

DravoSlotData::DravoSlotData(DravoGameLayer* parent) : m_parentLayer(parent) {}

DravoSlotData::~DravoSlotData() = default;

int32_t DravoSlotData::getXZGold(int index) const {
    // The negative test comes first, since a negative index cast to size_t would turn into a huge
    // value.
    if (index < 0 || static_cast<size_t>(index) >= m_wagers.size()) return 0;
    return m_wagers[static_cast<size_t>(index)];
}

int DravoSlotData::getBigWinCard(int i) const { return i == 0 || i == 1 ? m_cards[i] : 0; }
int DravoSlotData::getRollEndCard(int i) const { return i == 0 || i == 1 ? m_cards[2 + i] : 0; }

DravoSlot* DravoSlotData::openMachine() const {
    // The layer is looked up afresh on every call, so no pointer to a closed machine is kept. A
    // null layer or one of another type gives null, which callers take as closed.
    return m_parentLayer ? dynamic_cast<DravoSlot*>(m_parentLayer->getSlotLayer()) : nullptr;
}

bool DravoSlotData::succeeded(const cJSON* root) const {
    StatusRspMsg status;
    status.decode(root);
    // Status 0 means success; any other value shows the server's message.
    if (status.getSucc() == 0) return true;
    if (m_parentLayer) m_parentLayer->displayDialog(status.getEmsg(), nullptr, true);
    return false;
}

void DravoSlotData::readLevels(const cJSON* root) {
    m_minPlayGold = DecodeJson::jsonGetInt(root, "minGold");
    m_XZUpLevel = DecodeJson::jsonGetInt(root, "level");
    m_XZUpLevelMax = DecodeJson::jsonGetInt(root, "maxLevel");
    m_XZUpGem = DecodeJson::jsonGetInt(root, "gradeGemCost");
    m_buyXZTipStr = DecodeJson::jsonGetString(root, "gradeTip");
}

void DravoSlotData::readWagers(const cJSON* root) {
    const cJSON* list = DecodeJson::jsonGetArray(root, "wagers");
    // Without an array the earlier steps stay in force.
    if (!cJSON_IsArray(list)) return;
    m_wagers.clear();
    const cJSON* w = nullptr;
    cJSON_ArrayForEach(w, list) {
        // Entries that are not numbers are skipped, so later steps move down: [100, "x", 500]
        // makes 500 step 1. Clamping precedes the cast because converting an out-of-range double
        // is undefined; 3000000000 is stored as 2147483647.
        if (cJSON_IsNumber(w))
            m_wagers.push_back(static_cast<int32_t>(std::clamp<double>(w->valuedouble, INT32_MIN, INT32_MAX)));
    }
    holdWagerIndex();
}

void DravoSlotData::holdWagerIndex() {
    // The order of the two tests matters: with an empty list the first gives -1 and the second
    // lifts it to 0. With three steps, a chosen step 4 becomes 2.
    if (m_myXZLevel >= getMyXZLevelMax()) m_myXZLevel = getMyXZLevelMax() - 1;
    if (m_myXZLevel < 0) m_myXZLevel = 0;
}

void DravoSlotData::setMyGold(const cJSON* root) {
    int64_t gold = 0;
    // An unreadable gold leaves both copies of the balance alone rather than showing 0.
    if (!readGold(root, "gold", gold)) return;
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance()) logic->getMyGameInfo().gold = gold;
    UserData::getInstance()->setGold(gold);
}

void DravoSlotData::readPool(const cJSON* root) {
    int64_t pool = 0;
    // The result is ignored on purpose of the preset: without a readable amount the pool becomes
    // 0, while unreadable cards keep their earlier values.
    readGold(root, "goldpool", pool);
    m_bigWinGold = pool;
    readTwoCards(root, m_cards);
}

void DravoSlotData::decodeInitRsp(const cJSON* root) {
    // Cleared before the status check, so a failed init leaves no wagers and the chosen step falls
    // to 0.
    m_wagers.clear();
    if (!succeeded(root)) {
        m_initSuccess = false;
        holdWagerIndex();
        return;
    }
    m_initSuccess = true;
    readLevels(root);
    readWagers(root);
    // Needed even after readWagers, which returns before its own hold when the reply has no array.
    holdWagerIndex();
    // Comes last, once levels, wagers and the chosen step are in place.
    if (m_parentLayer) m_parentLayer->displaySlot();
}

void DravoSlotData::decodeStartRsp(const cJSON* root) {
    if (!succeeded(root)) return;
    // Offset 2 writes the round's result cards and leaves the jackpot cards in slots 0 and 1
    // alone.
    readTwoCards(root, m_cards + 2);
    m_rollType = DecodeJson::jsonGetInt(root, "pokerType");
    // A new round starts its count of card changes at zero; ending a round resets it too.
    m_changedTime = 0;
    setMyGold(root);
    if (DravoSlot* slot = openMachine()) slot->machineStart();
}

void DravoSlotData::decodeChangeRsp(const cJSON* root) {
    if (!succeeded(root)) return;
    const int index = DecodeJson::jsonGetInt(root, "index");
    if (index == 0 || index == 1) {
        const int card = DecodeJson::jsonGetInt(root, "newPoker");
        // Only the changed card is replaced; the other result card stays from the start reply or
        // an earlier change.
        m_cards[2 + index] = static_cast<uint8_t>(card & 0xFF);
    }
    m_rollType = DecodeJson::jsonGetInt(root, "pokerType");
    ++m_changedTime;
    setMyGold(root);
    if (DravoSlot* slot = openMachine()) slot->machineChangeCard(index);
}

void DravoSlotData::decodeEndRsp(const cJSON* root) {
    if (!succeeded(root)) return;
    m_rollType = DecodeJson::jsonGetInt(root, "pokerType");
    m_winGold = DecodeJson::jsonGetInt(root, "wingold");
    m_changedTime = 0;
    setMyGold(root);
    if (DravoSlot* slot = openMachine()) {
        slot->machineEnd();
        return;
    }
    if (!m_parentLayer) return;
    // A win below 1 counts as no win and gets the text without an amount.
    if (m_winGold < 1)
        m_parentLayer->displayToast(text("game_slot_balance_tip1"), kToastSize);
    else
        m_parentLayer->displayToast(TableText::fillNumbers(text("game_slot_balance_tip"), {m_winGold}), kToastSize);
}

void DravoSlotData::decodeUpGradeRsp(const cJSON* root) {
    if (!succeeded(root)) return;
    readLevels(root);
    readWagers(root);
    // A reply without its gems leaves them as they were.
    const cJSON* gem = cJSON_IsObject(root) ? cJSON_GetObjectItemCaseSensitive(root, "gem") : nullptr;
    if (cJSON_IsNumber(gem))
        if (DravoGameLogic* logic = DravoGameLogic::peekInstance())
            logic->getMyGameInfo().gems = DecodeJson::jsonGetInt(root, "gem");
    // The list may have changed length, so the machine has to bring its own chosen step back into
    // range.
    if (DravoSlot* slot = openMachine()) slot->holdWager();
    // On success too the server's message is shown, unlike the other replies, which show "emsg"
    // only on failure.
    if (m_parentLayer) m_parentLayer->displayDialog(DecodeJson::jsonGetString(root, "emsg"), nullptr, true);
}

void DravoSlotData::decodeOGPInitRsp(const cJSON* root) {
    // Checks the status itself instead of through succeeded, so a failed join stays silent with no
    // dialog.
    StatusRspMsg status;
    status.decode(root);
    if (status.getSucc() != 0) return;
    decodeOGPStartPush(root);
}

void DravoSlotData::decodeOGPStartPush(const cJSON* root) {
    readPool(root);
    if (DravoSlot* slot = openMachine()) slot->OGPRefreashAll();
}

void DravoSlotData::decodeOGPChangePush(const cJSON* root) {
    int64_t pool = 0;
    readGold(root, "goldpool", pool);
    // Only the amount changes here; the jackpot cards stay, hence the gold-only refresh.
    m_bigWinGold = pool;
    if (DravoSlot* slot = openMachine()) slot->OGPRefreashGold();
}

void DravoSlotData::decodeOGPAwardPush(const cJSON* root) {
    int64_t amount = 0;
    readGold(root, "gold", amount);
    if (DravoSlot* slot = openMachine()) {
        slot->displayBigWin(amount);
        return;
    }
    if (m_parentLayer)
        m_parentLayer->displayToast(TableText::fillNumbers(text("game_slot_win_tip"), {amount}), kToastSize);
}

void DravoSlotData::decodeSlotsAwardPush(const cJSON* root) {
    if (m_parentLayer) m_parentLayer->displayGirlChat(DecodeJson::jsonGetString(root, "msg"), false);
}

bool DravoSlotData::decode(const cJSON* root) {
    using Decoder = void (DravoSlotData::*)(const cJSON*);
    // A further message type needs just a row here and its decoder; the names must match the
    // "type" text exactly, including case.
    static const struct {
        const char* type;
        Decoder decoder;
    } kDecoders[] = {
        {"SlotsInitRsp", &DravoSlotData::decodeInitRsp},      {"SlotsStartRsp", &DravoSlotData::decodeStartRsp},
        {"SlotsChangeRsp", &DravoSlotData::decodeChangeRsp},  {"SlotsEndRsp", &DravoSlotData::decodeEndRsp},
        {"SlotsGradeRsp", &DravoSlotData::decodeUpGradeRsp},  {"joinOnlineGoldRsp", &DravoSlotData::decodeOGPInitRsp},
        {"OGPStartPush", &DravoSlotData::decodeOGPStartPush}, {"OGPChangePush", &DravoSlotData::decodeOGPChangePush},
        {"OGPAwardPush", &DravoSlotData::decodeOGPAwardPush}, {"SlotsAwardPush", &DravoSlotData::decodeSlotsAwardPush},
    };
    if (!cJSON_IsObject(root)) return false;
    const std::string type = DecodeJson::jsonGetString(root, "type");
    for (const auto& d : kDecoders)
        if (type == d.type) {
            (this->*d.decoder)(root);
            // True means a decoder was found, even if it then turned the reply down for its
            // status.
            return true;
        }
    return false;
}
