/*
 * Decodes the purchase reply in two steps: GoldGemRsp reads the shared fields, and the prop counts
 * follow only on success.
 */
#include "protocol/BuyCommodityRsp.h"

#include "protocol/DecodeJson.h"

BuyCommodityRsp::BuyCommodityRsp() = default;

BuyCommodityRsp::~BuyCommodityRsp() = default;

void BuyCommodityRsp::decode(const cJSON* root) {
    GoldGemRsp::decode(root);
    // The base decode must run first, because it supplies the succ tested here. On a nonzero value
    // the prop counts keep what they held.
    if (getSucc() != 0) return;
    setDJ_HuanPai(DecodeJson::jsonGetInt(root, "dj_huanpai"));
    setDJ_TouShi(DecodeJson::jsonGetInt(root, "dj_toushi"));
    setDJ_ZhanBu(DecodeJson::jsonGetInt(root, "dj_zhanbu"));
}

int BuyCommodityRsp::getDJ_HuanPai() const { return DJ_HuanPai_; }
void BuyCommodityRsp::setDJ_HuanPai(int value) { DJ_HuanPai_ = value; }

int BuyCommodityRsp::getDJ_TouShi() const { return DJ_TouShi_; }
void BuyCommodityRsp::setDJ_TouShi(int value) { DJ_TouShi_ = value; }

int BuyCommodityRsp::getDJ_ZhanBu() const { return DJ_ZhanBu_; }
void BuyCommodityRsp::setDJ_ZhanBu(int value) { DJ_ZhanBu_ = value; }
