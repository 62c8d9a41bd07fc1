#pragma once

#include <array>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "LotteryInitRsp": the wheel's mode, its four spin costs and its prize table.
class GetWheelListRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "LotteryInitRsp";
    static constexpr int kLevels = 4;
    static constexpr int kSectors = 16;

    GetWheelListRsp();
    ~GetWheelListRsp() override;

    // "freeMode" and "firstRun" (0/1), "gemCost" {"0".."3"}, "items" [[16 numbers] x 4];
    // missing or bad entries read 0, extra ones are ignored.
    void decode(const cJSON* root);

    virtual bool getfreeMode() const;
    virtual void setfreeMode(bool value);
    virtual bool getfirstRun() const;
    virtual void setfirstRun(bool value);
    // Gems of one spin at level 0-3; 0 out of range.
    virtual int getGemCost(int level) const;
    virtual void setGemCost(int level, int value);
    // Prize of a sector at a level; 0 out of range.
    virtual int getItem(int level, int sector) const;
    virtual void setItem(int level, int sector, int value);

private:
    bool m_freeMode = false;
    bool m_firstRun = false;
    std::array<int, kLevels> m_gemCost{};
    std::array<std::array<int, kSectors>, kLevels> m_items{};
};
