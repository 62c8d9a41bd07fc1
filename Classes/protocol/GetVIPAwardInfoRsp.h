/*
 * Keeps the scalars and level items of a decoded reply. Check the status before reading them,
 * since after a failed decode() the scalars may be old while the item list is empty.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/StatusRspMsg.h"
#include "protocol/VipInfoItem.h"

// Reply "getVIPAwardInfoRsp": today's VIP award and the VIP levels.
class GetVIPAwardInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getVIPAwardInfoRsp";

    GetVIPAwardInfoRsp();
    ~GetVIPAwardInfoRsp() override;
    // With copies deleted and no move declared, the response cannot hand its items over to another
    // one.
    GetVIPAwardInfoRsp(const GetVIPAwardInfoRsp&) = delete;
    GetVIPAwardInfoRsp& operator=(const GetVIPAwardInfoRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getGoldAward() const;
    virtual void setGoldAward(int value);
    virtual int getGemAward() const;
    virtual void setGemAward(int value);
    virtual std::string getTips() const;
    virtual void setTips(std::string value);
    // 0 = no VIP level
    virtual int getCurrVIP() const;
    virtual void setCurrVIP(int value);
    virtual int getNextVIP() const;
    virtual void setNextVIP(int value);
    virtual int getMoreAmount() const;
    virtual void setMoreAmount(int value);
    // The response keeps owning the elements.
    virtual std::vector<VipInfoItem*> getVipInfoItems() const;
    // decode() calls this before it checks the status; it deletes the items and touches no scalar.
    void clearVipInfoItems();

private:
    int m_goldAward = 0;
    int m_gemAward = 0;
    std::string m_tips;
    int m_currVIP = 0;
    int m_nextVIP = 0;
    int m_moreAmount = 0;
    std::vector<std::unique_ptr<VipInfoItem>> m_vipInfoItems;
};
