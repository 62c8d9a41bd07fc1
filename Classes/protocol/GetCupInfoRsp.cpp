#include "protocol/GetCupInfoRsp.h"

#include "protocol/DecodeJson.h"

GetCupInfoRsp::GetCupInfoRsp() : m_titleInfo(std::make_unique<TitleInfo>()) {}

GetCupInfoRsp::~GetCupInfoRsp() = default;

void GetCupInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearCupInfoItems();
    if (getSucc() != 0) return;
    setSkill(DecodeJson::jsonGetInt(root, "skill"));
    setCupNum(DecodeJson::jsonGetInt(root, "cupNum"));
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    m_titleInfo = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(root, "title"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "cups"))
        m_cupInfoItems.push_back(std::make_unique<CupItemInfo>(element));
    if (getSkill() < 0) setSkill(0);
}

int GetCupInfoRsp::getSkill() const { return m_skill; }
void GetCupInfoRsp::setSkill(int value) { m_skill = value; }

int GetCupInfoRsp::getCupNum() const { return m_cupNum; }
void GetCupInfoRsp::setCupNum(int value) { m_cupNum = value; }

int GetCupInfoRsp::getGoldAward() const { return m_goldAward; }
void GetCupInfoRsp::setGoldAward(int value) { m_goldAward = value; }

int GetCupInfoRsp::getGemAward() const { return m_gemAward; }
void GetCupInfoRsp::setGemAward(int value) { m_gemAward = value; }

TitleInfo* GetCupInfoRsp::getTitleInfo() const { return m_titleInfo.get(); }

std::vector<CupItemInfo*> GetCupInfoRsp::getCupInfoItems() const {
    std::vector<CupItemInfo*> out;
    out.reserve(m_cupInfoItems.size());
    for (const auto& element : m_cupInfoItems) out.push_back(element.get());
    return out;
}

void GetCupInfoRsp::clearCupInfoItems() { m_cupInfoItems.clear(); }
