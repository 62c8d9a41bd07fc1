#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/CupItemInfo.h"
#include "protocol/StatusRspMsg.h"
#include "protocol/TitleInfo.h"

// Reply "getCupInfoRsp": the cups, the cup award and the title.
class GetCupInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getCupInfoRsp";

    GetCupInfoRsp();
    ~GetCupInfoRsp() override;
    GetCupInfoRsp(const GetCupInfoRsp&) = delete;
    GetCupInfoRsp& operator=(const GetCupInfoRsp&) = delete;

    void decode(const cJSON* root);

    // never negative
    virtual int getSkill() const;
    virtual void setSkill(int value);
    virtual int getCupNum() const;
    virtual void setCupNum(int value);
    virtual int getGoldAward() const;
    virtual void setGoldAward(int value);
    virtual int getGemAward() const;
    virtual void setGemAward(int value);
    // Never null; owned by this record.
    virtual TitleInfo* getTitleInfo() const;
    // The response keeps owning the elements.
    virtual std::vector<CupItemInfo*> getCupInfoItems() const;
    void clearCupInfoItems();

private:
    int m_skill = 0;
    int m_cupNum = 0;
    int m_goldAward = 0;
    int m_gemAward = 0;
    std::unique_ptr<TitleInfo> m_titleInfo;
    std::vector<std::unique_ptr<CupItemInfo>> m_cupInfoItems;
};
