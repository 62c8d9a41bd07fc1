/*
 * Decodes the reply into plain fields plus a list of owned HVipInfoItem objects built from
 * "hvipinfo". The status decides how far decode() goes: a nonzero getSucc() ends it once the list
 * is cleared.
 */
#include "protocol/GetHVIPAwardInfoRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetHVIPAwardInfoRsp::GetHVIPAwardInfoRsp() = default;

GetHVIPAwardInfoRsp::~GetHVIPAwardInfoRsp() = default;

void GetHVIPAwardInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearHVipInfoItems();
    // The scalar fields are not reset here, so after a failed reply they keep the values of an
    // earlier decode, or their defaults.
    if (getSucc() != 0) return;
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    setIsGemVIP(DecodeJson::jsonGetInt(root, "isGemVIP"));
    setTips(DecodeJson::jsonGetString(root, "tips"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "hvipinfo"))
        m_hVipInfoItems.push_back(std::make_unique<HVipInfoItem>(element));
}

int GetHVIPAwardInfoRsp::getGoldAward() const { return m_goldAward; }
void GetHVIPAwardInfoRsp::setGoldAward(int value) { m_goldAward = value; }

int GetHVIPAwardInfoRsp::getGemAward() const { return m_gemAward; }
void GetHVIPAwardInfoRsp::setGemAward(int value) { m_gemAward = value; }

int GetHVIPAwardInfoRsp::getIsGemVIP() const { return m_isGemVIP; }
void GetHVIPAwardInfoRsp::setIsGemVIP(int value) { m_isGemVIP = value; }

std::string GetHVIPAwardInfoRsp::getTips() const { return m_tips; }
void GetHVIPAwardInfoRsp::setTips(std::string value) { m_tips = std::move(value); }

// Builds a new vector on each call, in the stored order; its pointers go stale once decode() or
// clearHVipInfoItems() runs.
std::vector<HVipInfoItem*> GetHVIPAwardInfoRsp::getHVipInfoItems() const {
    std::vector<HVipInfoItem*> out;
    out.reserve(m_hVipInfoItems.size());
    for (const auto& element : m_hVipInfoItems) out.push_back(element.get());
    return out;
}

void GetHVIPAwardInfoRsp::clearHVipInfoItems() { m_hVipInfoItems.clear(); }
