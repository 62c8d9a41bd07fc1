/*
 * Keeps the settings of the table props by id, along with how many the player owns, how often each
 * was used and how often each chair was seen through. The query methods combine these to tell
 * whether a prop is enabled, used up or affordable. Ids count from 1 and the count arrays from 0,
 * hence the id - 1. The map holds one reference to each info object.
 */
#include "features/props/GameDJData.h"

#include "features/props/GameDJInfo.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"

GameDJData::~GameDJData() { clearDJConfig(); }

bool GameDJData::isDJEnable(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    return info && info->getEnabled() == 1;
}

bool GameDJData::isDJUsedTimeOut(int id) const {
    const GameDJInfo* info = getDJInfo(id);
    if (!info) return false;
    // Compared as unsigned, so an allowance of -1 becomes 4294967295 and acts as no limit in
    // practice.
    return static_cast<uint32_t>(getDJUserdTime(id)) >= static_cast<uint32_t>(info->getAllowance());
}

GameDJInfo* GameDJData::getDJInfo(int id) const {
    auto it = m_config.find(id);
    return it == m_config.end() ? nullptr : it->second;
}

int32_t GameDJData::getCurTimeUseCards(int id) const {
    if (!isDJExist(id)) return 0;
    const GameDJInfo* info = getDJInfo(id);
    if (!info) return 0;
    int32_t use = m_used[id - 1];
    if (use < 0) use = 0;
    // Cost depends on the number of earlier uses; from the last configured step on, the price
    // stays the same.
    if (use >= GameDJInfo::kUses) use = GameDJInfo::kUses - 1;
    return info->getCards(use);
}

bool GameDJData::isChairIdCanTS(int chair) const { return chair >= 0 && chair < kChairs && m_seenThrough[chair] < 1; }

bool GameDJData::isHaveTSPlayer() const {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    CGamePlayerManage* seats = layer ? layer->getGamePlayerManage() : nullptr;
    if (!seats) return false;
    // With no seat of one's own, -1 matches no chair and every chair is considered.
    const int mine = logic->isMeOnDesk() ? logic->getMyChairID() : -1;
    for (int c = 0; c < logic->getMaxPlayerNum() && c < kChairs; ++c) {
        if (c == mine) continue;
        const CGamePlayer* p = seats->getPlayerByChairId(c);
        if (p && p->isPlayAndNotGiveUp() && isChairIdCanTS(c)) return true;
    }
    return false;
}

bool GameDJData::canPayNextUse(int id, int32_t gems) const {
    const GameDJInfo* info = getDJInfo(id);
    const int64_t price = info ? info->getPrice() : 0;
    // At 10 cards per gem, 2 gems and 3 cards owned cover a cost of 23 but not 24. The 64-bit
    // price keeps the product from overflowing.
    return price * gems + getDJNum(id) >= static_cast<int64_t>(getCurTimeUseCards(id));
}

void GameDJData::clearDJConfig() {
    for (auto& kv : m_config) kv.second->release();
    m_config.clear();
}

void GameDJData::addDJInfo(int32_t id, int32_t enabled, int32_t bc, int32_t price, int32_t cards0, int32_t cards1,
                           int32_t cards2) {
    const int32_t cards[GameDJInfo::kUses] = {cards0, cards1, cards2};
    GameDJInfo* info = GameDJInfo::create(id, enabled, bc, price, cards);
    // This reference belongs to the map; it is given back when the id is configured again or in
    // clearDJConfig().
    info->retain();
    auto it = m_config.find(id);
    if (it != m_config.end()) {
        it->second->release();
        it->second = info;
    } else {
        m_config[id] = info;
    }
}

void GameDJData::clearDJNum() {
    for (int32_t& n : m_owned) n = 0;
}

void GameDJData::addDJNum(int id, int32_t n) {
    // Replaces the stored count, it does not add to it.
    if (isDJExist(id)) m_owned[id - 1] = n;
}

void GameDJData::addDJUsedTime(int id) {
    if (isDJExist(id)) ++m_used[id - 1];
}

void GameDJData::addDJTSChairTime(int chair) {
    if (chair >= 0 && chair < kChairs) ++m_seenThrough[chair];
}

// Resets both use counters together; owned cards and settings stay.
void GameDJData::clearDJUsedTime() {
    for (int32_t& n : m_used) n = 0;
    for (int32_t& n : m_seenThrough) n = 0;
}
