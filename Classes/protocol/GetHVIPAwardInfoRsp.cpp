#include "protocol/GetHVIPAwardInfoRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetHVIPAwardInfoRsp::GetHVIPAwardInfoRsp() = default;

GetHVIPAwardInfoRsp::~GetHVIPAwardInfoRsp() = default;

void GetHVIPAwardInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearHVipInfoItems();
    if (getSucc() != 0) return;
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    setIsGemVIP(DecodeJson::jsonGetInt(root, "isGemVIP"));
    setTips(DecodeJson::jsonGetString(root, "tips"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "hvipinfo"))
        hVipInfoItems_.push_back(std::make_unique<HVipInfoItem>(element));
}

int GetHVIPAwardInfoRsp::getGoldAward() const { return goldAward_; }
void GetHVIPAwardInfoRsp::setGoldAward(int value) { goldAward_ = value; }

int GetHVIPAwardInfoRsp::getGemAward() const { return gemAward_; }
void GetHVIPAwardInfoRsp::setGemAward(int value) { gemAward_ = value; }

int GetHVIPAwardInfoRsp::getIsGemVIP() const { return isGemVIP_; }
void GetHVIPAwardInfoRsp::setIsGemVIP(int value) { isGemVIP_ = value; }

std::string GetHVIPAwardInfoRsp::getTips() const { return tips_; }
void GetHVIPAwardInfoRsp::setTips(std::string value) { tips_ = std::move(value); }

std::vector<HVipInfoItem*> GetHVIPAwardInfoRsp::getHVipInfoItems() const {
    std::vector<HVipInfoItem*> out;
    out.reserve(hVipInfoItems_.size());
    for (const auto& element : hVipInfoItems_) out.push_back(element.get());
    return out;
}

void GetHVIPAwardInfoRsp::clearHVipInfoItems() { hVipInfoItems_.clear(); }
