/*
 * Decodes the award amounts, tips, level fields and the list of levels, each level an owned
 * VipInfoItem built from "vipInfo". decode() runs the base part first, then clears the list, and
 * goes on only when getSucc() is 0.
 */
#include "protocol/GetVIPAwardInfoRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetVIPAwardInfoRsp::GetVIPAwardInfoRsp() = default;

GetVIPAwardInfoRsp::~GetVIPAwardInfoRsp() = default;

void GetVIPAwardInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearVipInfoItems();
    // A failed reply therefore leaves an empty level list next to the amounts and level numbers of
    // the decode before it.
    if (getSucc() != 0) return;
    setGoldAward(DecodeJson::jsonGetInt(root, "goldAward"));
    setGemAward(DecodeJson::jsonGetInt(root, "gemAward"));
    setTips(DecodeJson::jsonGetString(root, "tips"));
    setCurrVIP(DecodeJson::jsonGetInt(root, "currVIP"));
    setNextVIP(DecodeJson::jsonGetInt(root, "nextVIP"));
    setMoreAmount(DecodeJson::jsonGetInt(root, "moreAmount"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "vipInfo"))
        m_vipInfoItems.push_back(std::make_unique<VipInfoItem>(element));
}

int GetVIPAwardInfoRsp::getGoldAward() const { return m_goldAward; }
void GetVIPAwardInfoRsp::setGoldAward(int value) { m_goldAward = value; }

int GetVIPAwardInfoRsp::getGemAward() const { return m_gemAward; }
void GetVIPAwardInfoRsp::setGemAward(int value) { m_gemAward = value; }

std::string GetVIPAwardInfoRsp::getTips() const { return m_tips; }
void GetVIPAwardInfoRsp::setTips(std::string value) { m_tips = std::move(value); }

int GetVIPAwardInfoRsp::getCurrVIP() const { return m_currVIP; }
void GetVIPAwardInfoRsp::setCurrVIP(int value) { m_currVIP = value; }

int GetVIPAwardInfoRsp::getNextVIP() const { return m_nextVIP; }
void GetVIPAwardInfoRsp::setNextVIP(int value) { m_nextVIP = value; }

int GetVIPAwardInfoRsp::getMoreAmount() const { return m_moreAmount; }
void GetVIPAwardInfoRsp::setMoreAmount(int value) { m_moreAmount = value; }

// The vector is the caller's own, but its pointers last only until the items are cleared or the
// response is destroyed.
std::vector<VipInfoItem*> GetVIPAwardInfoRsp::getVipInfoItems() const {
    std::vector<VipInfoItem*> out;
    out.reserve(m_vipInfoItems.size());
    for (const auto& element : m_vipInfoItems) out.push_back(element.get());
    return out;
}

void GetVIPAwardInfoRsp::clearVipInfoItems() { m_vipInfoItems.clear(); }
