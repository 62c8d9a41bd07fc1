#include "protocol/GetVIPAwardInfoRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetVIPAwardInfoRsp::GetVIPAwardInfoRsp() = default;

GetVIPAwardInfoRsp::~GetVIPAwardInfoRsp() = default;

void GetVIPAwardInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearVipInfoItems();
    if (getSucc() != 0) return;
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    setTips(DecodeJson::jsonGetString(root, "tips"));
    setCurrVIP(DecodeJson::jsonGetInt(root, "currVIP"));
    setNextVIP(DecodeJson::jsonGetInt(root, "nextVIP"));
    setMoreAmount(DecodeJson::jsonGetInt(root, "moreAmount"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "vipInfo"))
        vipInfoItems_.push_back(std::make_unique<VipInfoItem>(element));
}

int GetVIPAwardInfoRsp::getGoldAward() const { return goldAward_; }
void GetVIPAwardInfoRsp::setGoldAward(int value) { goldAward_ = value; }

int GetVIPAwardInfoRsp::getGemAward() const { return gemAward_; }
void GetVIPAwardInfoRsp::setGemAward(int value) { gemAward_ = value; }

std::string GetVIPAwardInfoRsp::getTips() const { return tips_; }
void GetVIPAwardInfoRsp::setTips(std::string value) { tips_ = std::move(value); }

int GetVIPAwardInfoRsp::getCurrVIP() const { return currVIP_; }
void GetVIPAwardInfoRsp::setCurrVIP(int value) { currVIP_ = value; }

int GetVIPAwardInfoRsp::getNextVIP() const { return nextVIP_; }
void GetVIPAwardInfoRsp::setNextVIP(int value) { nextVIP_ = value; }

int GetVIPAwardInfoRsp::getMoreAmount() const { return moreAmount_; }
void GetVIPAwardInfoRsp::setMoreAmount(int value) { moreAmount_ = value; }

std::vector<VipInfoItem*> GetVIPAwardInfoRsp::getVipInfoItems() const {
    std::vector<VipInfoItem*> out;
    out.reserve(vipInfoItems_.size());
    for (const auto& element : vipInfoItems_) out.push_back(element.get());
    return out;
}

void GetVIPAwardInfoRsp::clearVipInfoItems() { vipInfoItems_.clear(); }
