#include "protocol/GetWheelRunRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetWheelRunRsp::GetWheelRunRsp() = default;

GetWheelRunRsp::~GetWheelRunRsp() = default;

void GetWheelRunRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setendIndex(DecodeJson::jsonGetInt(root, "gidx"));
    setaddGold(DecodeJson::jsonGetInt(root, "ggold"));
    setbigAward(DecodeJson::jsonGetInt(root, "bigAward"));
}

std::string GetWheelRunRsp::getGoldString() const { return goldString_; }
void GetWheelRunRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GetWheelRunRsp::getGold() const { return gold_; }
void GetWheelRunRsp::setGold(int64_t value) { gold_ = value; }

int GetWheelRunRsp::getGem() const { return gem_; }
void GetWheelRunRsp::setGem(int value) { gem_ = value; }

int GetWheelRunRsp::getendIndex() const { return endIndex_; }
void GetWheelRunRsp::setendIndex(int value) { endIndex_ = value; }

int GetWheelRunRsp::getaddGold() const { return addGold_; }
void GetWheelRunRsp::setaddGold(int value) { addGold_ = value; }

int GetWheelRunRsp::getbigAward() const { return bigAward_; }
void GetWheelRunRsp::setbigAward(int value) { bigAward_ = value; }
