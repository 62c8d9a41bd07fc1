#include "protocol/GetWheelRunRsp.h"

#include "protocol/DecodeJson.h"

GetWheelRunRsp::GetWheelRunRsp() = default;

GetWheelRunRsp::~GetWheelRunRsp() = default;

void GetWheelRunRsp::decode(const cJSON* root) {
    GoldGemRsp::decode(root);
    if (getSucc() != 0) return;
    setendIndex(DecodeJson::jsonGetInt(root, "gidx"));
    setaddGold(DecodeJson::jsonGetInt(root, "ggold"));
    setbigAward(DecodeJson::jsonGetInt(root, "bigAward"));
}

int GetWheelRunRsp::getendIndex() const { return endIndex_; }
void GetWheelRunRsp::setendIndex(int value) { endIndex_ = value; }

int GetWheelRunRsp::getaddGold() const { return addGold_; }
void GetWheelRunRsp::setaddGold(int value) { addGold_ = value; }

int GetWheelRunRsp::getbigAward() const { return bigAward_; }
void GetWheelRunRsp::setbigAward(int value) { bigAward_ = value; }
