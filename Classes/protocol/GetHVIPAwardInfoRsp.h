/*
 * Response object filled by decode() and read through getters; the scalars survive a failed decode
 * while the level list is emptied.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/HVipInfoItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getHVIPAwardInfoRsp": the high-VIP award and levels.
class GetHVIPAwardInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getHVIPAwardInfoRsp";

    GetHVIPAwardInfoRsp();
    ~GetHVIPAwardInfoRsp() override;
    // Neither copies nor implicit moves exist, so the pointers lent by getHVipInfoItems() depend
    // on this one object.
    GetHVIPAwardInfoRsp(const GetHVIPAwardInfoRsp&) = delete;
    GetHVIPAwardInfoRsp& operator=(const GetHVIPAwardInfoRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getGoldAward() const;
    virtual void setGoldAward(int value);
    virtual int getGemAward() const;
    virtual void setGemAward(int value);
    // 1 = the user is a high VIP
    virtual int getIsGemVIP() const;
    virtual void setIsGemVIP(int value);
    virtual std::string getTips() const;
    virtual void setTips(std::string value);
    // The response keeps owning the elements.
    virtual std::vector<HVipInfoItem*> getHVipInfoItems() const;
    // Destroys the level items but leaves the awards, flag and tips as they are.
    void clearHVipInfoItems();

private:
    int m_goldAward = 0;
    int m_gemAward = 0;
    int m_isGemVIP = 0;
    std::string m_tips;
    std::vector<std::unique_ptr<HVipInfoItem>> m_hVipInfoItems;
};
