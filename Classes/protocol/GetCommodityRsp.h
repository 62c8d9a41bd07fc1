#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/CommodityItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getCommodityRsp": the prop packages and the props the user holds.
class GetCommodityRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getCommodityRsp";

    GetCommodityRsp();
    ~GetCommodityRsp() override;
    GetCommodityRsp(const GetCommodityRsp&) = delete;
    GetCommodityRsp& operator=(const GetCommodityRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<CommodityItem*> getCommoditys() const;
    void clearCommoditys();
    virtual int getDJ_HuanPai() const;
    virtual void setDJ_HuanPai(int value);
    virtual int getDJ_TouShi() const;
    virtual void setDJ_TouShi(int value);
    virtual int getDJ_ZhanBu() const;
    virtual void setDJ_ZhanBu(int value);

private:
    std::vector<std::unique_ptr<CommodityItem>> m_commoditys;
    int DJ_HuanPai_ = 0;
    int DJ_TouShi_ = 0;
    int DJ_ZhanBu_ = 0;
};
