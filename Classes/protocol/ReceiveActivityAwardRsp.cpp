#include "protocol/ReceiveActivityAwardRsp.h"

#include "protocol/DecodeJson.h"

ReceiveActivityAwardRsp::ReceiveActivityAwardRsp() = default;

ReceiveActivityAwardRsp::~ReceiveActivityAwardRsp() = default;

void ReceiveActivityAwardRsp::decode(const cJSON* root) {
    AwardClaimRsp::decode(root);
    if (getSucc() != 0) return;
    setTikt(DecodeJson::jsonGetInt(root, "tikt"));
}

int ReceiveActivityAwardRsp::getTikt() const { return m_tikt; }
void ReceiveActivityAwardRsp::setTikt(int value) { m_tikt = value; }
