#include "protocol/AwardClaimRsp.h"

#include "protocol/DecodeJson.h"

AwardClaimRsp::AwardClaimRsp() = default;

AwardClaimRsp::~AwardClaimRsp() = default;

void AwardClaimRsp::decode(const cJSON* root) {
    GoldGemRsp::decode(root);
    if (getSucc() != 0) return;
    setAddGold(DecodeJson::jsonGetInt(root, "addGold"));
    setAddGem(DecodeJson::jsonGetInt(root, "addGem"));
}

int AwardClaimRsp::getAddGold() const { return addGold_; }
void AwardClaimRsp::setAddGold(int value) { addGold_ = value; }

int AwardClaimRsp::getAddGem() const { return addGem_; }
void AwardClaimRsp::setAddGem(int value) { addGem_ = value; }
