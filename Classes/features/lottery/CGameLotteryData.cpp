/*
 * Stores the lottery's progress and prizes from two server messages.
 */
#include "features/lottery/CGameLotteryData.h"

#include <climits>
#include <utility>

#include "table/wire/MSG_GF_RtnUserGetBXData.h"
#include "table/wire/MSG_UserCKBXData.h"

void CGameLotteryData::lotteryMsg(const MSG_UserCKBXData& r) {
    m_vipLevel = r.vipLevel;
    m_chooseStatus = r.chooseStatus;
    m_curWinNums = r.current;
    m_totalGameNums = r.total;
}

void CGameLotteryData::receiveMsg(const MSG_GF_RtnUserGetBXData& r) {
    for (int i = 0; i < kCards; ++i) {
        m_gold[i] = r.gold[i];
        m_gems[i] = r.gems[i];
    }
}

// Gold and gems move together, so each card keeps its pair; an index out of range changes nothing.
void CGameLotteryData::swapPrizes(int a, int b) {
    if (a < 0 || b < 0 || a >= kCards || b >= kCards) return;
    std::swap(m_gold[a], m_gold[b]);
    std::swap(m_gems[a], m_gems[b]);
}

int CGameLotteryData::remaining(int32_t played, int32_t needed) {
    // Subtracts in 64 bits, then clamps: 10 needed and 3 played give 7, and playing more than
    // needed gives a negative result.
    const int64_t left = static_cast<int64_t>(needed) - played;
    return left > INT_MAX ? INT_MAX : left < INT_MIN ? INT_MIN : static_cast<int>(left);
}
