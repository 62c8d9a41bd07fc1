#include "protocol/GetHVIPAwardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetHVIPAwardRsp::GetHVIPAwardRsp() = default;

GetHVIPAwardRsp::~GetHVIPAwardRsp() = default;

void GetHVIPAwardRsp::decode(const cJSON* root)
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

std::string GetHVIPAwardRsp::getGoldString() const { return goldString_; }
void GetHVIPAwardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GetHVIPAwardRsp::getGold() const { return gold_; }
void GetHVIPAwardRsp::setGold(int64_t value) { gold_ = value; }

int GetHVIPAwardRsp::getGem() const { return gem_; }
void GetHVIPAwardRsp::setGem(int value) { gem_ = value; }

int GetHVIPAwardRsp::getAddGold() const { return addGold_; }
void GetHVIPAwardRsp::setAddGold(int value) { addGold_ = value; }

int GetHVIPAwardRsp::getAddGem() const { return addGem_; }
void GetHVIPAwardRsp::setAddGem(int value) { addGem_ = value; }
