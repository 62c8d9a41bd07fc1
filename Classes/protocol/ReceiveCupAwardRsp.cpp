#include "protocol/ReceiveCupAwardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

ReceiveCupAwardRsp::ReceiveCupAwardRsp() = default;

ReceiveCupAwardRsp::~ReceiveCupAwardRsp() = default;

void ReceiveCupAwardRsp::decode(const cJSON* root)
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

std::string ReceiveCupAwardRsp::getGoldString() const { return goldString_; }
void ReceiveCupAwardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t ReceiveCupAwardRsp::getGold() const { return gold_; }
void ReceiveCupAwardRsp::setGold(int64_t value) { gold_ = value; }

int ReceiveCupAwardRsp::getGem() const { return gem_; }
void ReceiveCupAwardRsp::setGem(int value) { gem_ = value; }

int ReceiveCupAwardRsp::getAddGold() const { return addGold_; }
void ReceiveCupAwardRsp::setAddGold(int value) { addGold_ = value; }

int ReceiveCupAwardRsp::getAddGem() const { return addGem_; }
void ReceiveCupAwardRsp::setAddGem(int value) { addGem_ = value; }
