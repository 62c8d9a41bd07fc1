#include "protocol/GetCupInfoRsp.h"

#include "protocol/DecodeJson.h"

GetCupInfoRsp::GetCupInfoRsp() : titleInfo_(std::make_unique<TitleInfo>()) {}

GetCupInfoRsp::~GetCupInfoRsp() = default;

void GetCupInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearCupInfoItems();
    if (getSucc() != 0) return;
    setSkill(DecodeJson::jsonGetInt(root, "skill"));
    setCupNum(DecodeJson::jsonGetInt(root, "cupNum"));
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    titleInfo_ = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(root, "title"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "cups"))
        cupInfoItems_.push_back(std::make_unique<CupItemInfo>(element));
    if (getSkill() < 0) setSkill(0);
}

int GetCupInfoRsp::getSkill() const { return skill_; }
void GetCupInfoRsp::setSkill(int value) { skill_ = value; }

int GetCupInfoRsp::getCupNum() const { return cupNum_; }
void GetCupInfoRsp::setCupNum(int value) { cupNum_ = value; }

int GetCupInfoRsp::getGoldAward() const { return goldAward_; }
void GetCupInfoRsp::setGoldAward(int value) { goldAward_ = value; }

int GetCupInfoRsp::getGemAward() const { return gemAward_; }
void GetCupInfoRsp::setGemAward(int value) { gemAward_ = value; }

TitleInfo* GetCupInfoRsp::getTitleInfo() const { return titleInfo_.get(); }

std::vector<CupItemInfo*> GetCupInfoRsp::getCupInfoItems() const {
    std::vector<CupItemInfo*> out;
    out.reserve(cupInfoItems_.size());
    for (const auto& element : cupInfoItems_) out.push_back(element.get());
    return out;
}

void GetCupInfoRsp::clearCupInfoItems() { cupInfoItems_.clear(); }
