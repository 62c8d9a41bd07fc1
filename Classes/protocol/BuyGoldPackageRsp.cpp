#include "protocol/BuyGoldPackageRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

BuyGoldPackageRsp::BuyGoldPackageRsp() = default;

BuyGoldPackageRsp::~BuyGoldPackageRsp() = default;

void BuyGoldPackageRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
}

std::string BuyGoldPackageRsp::getGoldString() const { return goldString_; }
void BuyGoldPackageRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t BuyGoldPackageRsp::getGold() const { return gold_; }
void BuyGoldPackageRsp::setGold(int64_t value) { gold_ = value; }

int BuyGoldPackageRsp::getGem() const { return gem_; }
void BuyGoldPackageRsp::setGem(int value) { gem_ = value; }
