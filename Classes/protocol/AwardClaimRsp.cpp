#include "protocol/AwardClaimRsp.h"

#include "protocol/DecodeJson.h"

AwardClaimRsp::AwardClaimRsp() = default;

AwardClaimRsp::~AwardClaimRsp() = default;

void AwardClaimRsp::decode(const cJSON* root)
{
    GoldRsp::decode(root);
    if (getSucc() != 0)
        return;
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setAddGold(DecodeJson::jsonGetInt(root, "addGold"));
    setAddGem(DecodeJson::jsonGetInt(root, "addGem"));
}

int AwardClaimRsp::getGem() const { return gem_; }
void AwardClaimRsp::setGem(int value) { gem_ = value; }

int AwardClaimRsp::getAddGold() const { return addGold_; }
void AwardClaimRsp::setAddGold(int value) { addGold_ = value; }

int AwardClaimRsp::getAddGem() const { return addGem_; }
void AwardClaimRsp::setAddGem(int value) { addGem_ = value; }
