#include "protocol/ReceiveTaskAwardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

ReceiveTaskAwardRsp::ReceiveTaskAwardRsp() = default;

ReceiveTaskAwardRsp::~ReceiveTaskAwardRsp() = default;

void ReceiveTaskAwardRsp::decode(const cJSON* root)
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

std::string ReceiveTaskAwardRsp::getGoldString() const { return goldString_; }
void ReceiveTaskAwardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t ReceiveTaskAwardRsp::getGold() const { return gold_; }
void ReceiveTaskAwardRsp::setGold(int64_t value) { gold_ = value; }

int ReceiveTaskAwardRsp::getGem() const { return gem_; }
void ReceiveTaskAwardRsp::setGem(int value) { gem_ = value; }

int ReceiveTaskAwardRsp::getAddGold() const { return addGold_; }
void ReceiveTaskAwardRsp::setAddGold(int value) { addGold_ = value; }

int ReceiveTaskAwardRsp::getAddGem() const { return addGem_; }
void ReceiveTaskAwardRsp::setAddGem(int value) { addGem_ = value; }
