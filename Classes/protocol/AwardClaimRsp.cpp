/*
 * Decodes the shared reply fields through GoldGemRsp, then the amounts won.
 */
#include "protocol/AwardClaimRsp.h"

#include "protocol/DecodeJson.h"

AwardClaimRsp::AwardClaimRsp() = default;

AwardClaimRsp::~AwardClaimRsp() = default;

void AwardClaimRsp::decode(const cJSON* root) {
    GoldGemRsp::decode(root);
    // Any succ other than 0 ends decoding here, so a fresh reply keeps both amounts at 0.
    if (getSucc() != 0) return;
    setAddGold(DecodeJson::jsonGetInt(root, "addGold"));
    setAddGem(DecodeJson::jsonGetInt(root, "addGem"));
}

int AwardClaimRsp::getAddGold() const { return m_addGold; }
void AwardClaimRsp::setAddGold(int value) { m_addGold = value; }

int AwardClaimRsp::getAddGem() const { return m_addGem; }
void AwardClaimRsp::setAddGem(int value) { m_addGem = value; }
