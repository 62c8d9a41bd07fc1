#include "protocol/GetVIPAwardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetVIPAwardRsp::GetVIPAwardRsp() = default;

GetVIPAwardRsp::~GetVIPAwardRsp() = default;

void GetVIPAwardRsp::decode(const cJSON* root)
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

std::string GetVIPAwardRsp::getGoldString() const { return goldString_; }
void GetVIPAwardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GetVIPAwardRsp::getGold() const { return gold_; }
void GetVIPAwardRsp::setGold(int64_t value) { gold_ = value; }

int GetVIPAwardRsp::getGem() const { return gem_; }
void GetVIPAwardRsp::setGem(int value) { gem_ = value; }

int GetVIPAwardRsp::getAddGold() const { return addGold_; }
void GetVIPAwardRsp::setAddGold(int value) { addGold_ = value; }

int GetVIPAwardRsp::getAddGem() const { return addGem_; }
void GetVIPAwardRsp::setAddGem(int value) { addGem_ = value; }
