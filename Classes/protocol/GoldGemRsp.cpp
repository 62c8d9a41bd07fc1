/*
 * Adds the gem total to what the gold base decodes, leaving it unchanged when the status is not 0.
 */
#include "protocol/GoldGemRsp.h"

#include "protocol/DecodeJson.h"

GoldGemRsp::GoldGemRsp() = default;

GoldGemRsp::~GoldGemRsp() = default;

void GoldGemRsp::decode(const cJSON* root) {
    GoldRsp::decode(root);
    if (getSucc() != 0) return;
    setGem(DecodeJson::jsonGetInt(root, "gem"));
}

int GoldGemRsp::getGem() const { return m_gem; }
void GoldGemRsp::setGem(int value) { m_gem = value; }
