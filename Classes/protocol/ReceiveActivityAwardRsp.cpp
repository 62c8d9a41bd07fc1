#include "protocol/ReceiveActivityAwardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

ReceiveActivityAwardRsp::ReceiveActivityAwardRsp() = default;

ReceiveActivityAwardRsp::~ReceiveActivityAwardRsp() = default;

void ReceiveActivityAwardRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setAddGold(DecodeJson::jsonGetInt(root, "addGold"));
    setAddGem(DecodeJson::jsonGetInt(root, "addGem"));
}

std::string ReceiveActivityAwardRsp::getGoldString() const { return goldString_; }
void ReceiveActivityAwardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t ReceiveActivityAwardRsp::getGold() const { return gold_; }
void ReceiveActivityAwardRsp::setGold(int64_t value) { gold_ = value; }

int ReceiveActivityAwardRsp::getGem() const { return gem_; }
void ReceiveActivityAwardRsp::setGem(int value) { gem_ = value; }

int ReceiveActivityAwardRsp::getAddGold() const { return addGold_; }
void ReceiveActivityAwardRsp::setAddGold(int value) { addGold_ = value; }

int ReceiveActivityAwardRsp::getAddGem() const { return addGem_; }
void ReceiveActivityAwardRsp::setAddGem(int value) { addGem_ = value; }
