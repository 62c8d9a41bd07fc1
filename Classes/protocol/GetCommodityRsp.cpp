#include "protocol/GetCommodityRsp.h"

#include "protocol/DecodeJson.h"

GetCommodityRsp::GetCommodityRsp() = default;

GetCommodityRsp::~GetCommodityRsp() = default;

void GetCommodityRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearCommoditys();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_commoditys.push_back(std::make_unique<CommodityItem>(element));
    setDJ_HuanPai(DecodeJson::jsonGetInt(root, "dj_huanpai"));
    setDJ_TouShi(DecodeJson::jsonGetInt(root, "dj_toushi"));
    setDJ_ZhanBu(DecodeJson::jsonGetInt(root, "dj_zhanbu"));
}

std::vector<CommodityItem*> GetCommodityRsp::getCommoditys() const {
    std::vector<CommodityItem*> out;
    out.reserve(m_commoditys.size());
    for (const auto& element : m_commoditys) out.push_back(element.get());
    return out;
}

void GetCommodityRsp::clearCommoditys() { m_commoditys.clear(); }

int GetCommodityRsp::getDJ_HuanPai() const { return DJ_HuanPai_; }
void GetCommodityRsp::setDJ_HuanPai(int value) { DJ_HuanPai_ = value; }

int GetCommodityRsp::getDJ_TouShi() const { return DJ_TouShi_; }
void GetCommodityRsp::setDJ_TouShi(int value) { DJ_TouShi_ = value; }

int GetCommodityRsp::getDJ_ZhanBu() const { return DJ_ZhanBu_; }
void GetCommodityRsp::setDJ_ZhanBu(int value) { DJ_ZhanBu_ = value; }
