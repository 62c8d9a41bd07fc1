#include "protocol/BuyCommodityRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

BuyCommodityRsp::BuyCommodityRsp() = default;

BuyCommodityRsp::~BuyCommodityRsp() = default;

void BuyCommodityRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setDJ_HuanPai(DecodeJson::jsonGetInt(root, "dj_huanpai"));
    setDJ_TouShi(DecodeJson::jsonGetInt(root, "dj_toushi"));
    setDJ_ZhanBu(DecodeJson::jsonGetInt(root, "dj_zhanbu"));
}

std::string BuyCommodityRsp::getGoldString() const { return goldString_; }
void BuyCommodityRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t BuyCommodityRsp::getGold() const { return gold_; }
void BuyCommodityRsp::setGold(int64_t value) { gold_ = value; }

int BuyCommodityRsp::getGem() const { return gem_; }
void BuyCommodityRsp::setGem(int value) { gem_ = value; }

int BuyCommodityRsp::getDJ_HuanPai() const { return DJ_HuanPai_; }
void BuyCommodityRsp::setDJ_HuanPai(int value) { DJ_HuanPai_ = value; }

int BuyCommodityRsp::getDJ_TouShi() const { return DJ_TouShi_; }
void BuyCommodityRsp::setDJ_TouShi(int value) { DJ_TouShi_ = value; }

int BuyCommodityRsp::getDJ_ZhanBu() const { return DJ_ZhanBu_; }
void BuyCommodityRsp::setDJ_ZhanBu(int value) { DJ_ZhanBu_ = value; }
