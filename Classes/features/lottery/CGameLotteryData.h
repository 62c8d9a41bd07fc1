#pragma once

#include <cstdint>

struct MSG_UserCKBXData;
struct MSG_GF_RtnUserGetBXData;

// The table server's lottery state (5200) and the prizes of the last draw (5202);
// prize 0 is the drawn card's. Owned by the table logic, it outlives the pop-up.
class CGameLotteryData {
public:
    static constexpr int kCards = 5;

    virtual ~CGameLotteryData() = default;

    virtual int getVipLevel() const { return m_vipLevel; }
    virtual void setVipLevel(int v) { m_vipLevel = v; }
    virtual int getChooseStatus() const { return m_chooseStatus; }
    virtual void setChooseStatus(int v) { m_chooseStatus = v; }
    virtual int getCurWinNums() const { return m_curWinNums; }
    virtual void setCurWinNums(int v) { m_curWinNums = v; }
    virtual int getTotalGameNums() const { return m_totalGameNums; }
    virtual void setTotalGameNums(int v) { m_totalGameNums = v; }

    void lotteryMsg(const MSG_UserCKBXData& r);
    void receiveMsg(const MSG_GF_RtnUserGetBXData& r);

    int32_t getGold(int i) const { return i >= 0 && i < kCards ? m_gold[i] : 0; }
    int32_t getGems(int i) const { return i >= 0 && i < kCards ? m_gems[i] : 0; }
    // Hands still to play, needed - played; any two wire values give a number in range.
    static int remaining(int32_t played, int32_t needed);
    // Exchanges two prizes, gold and gems together.
    void swapPrizes(int a, int b);

private:
    int32_t m_vipLevel = 0;
    int32_t m_chooseStatus = 0;
    int32_t m_curWinNums = 0;
    int32_t m_totalGameNums = 0;
    int32_t m_gold[kCards] = {};
    int32_t m_gems[kCards] = {};
};
