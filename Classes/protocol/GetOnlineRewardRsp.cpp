/*
 * Decodes the gold, as text and as a number, and an optional award object.
 */
#include "protocol/GetOnlineRewardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetOnlineRewardRsp::GetOnlineRewardRsp() = default;

GetOnlineRewardRsp::~GetOnlineRewardRsp() = default;

void GetOnlineRewardRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Dropped before the status check, so a failed reply or one without "award" leaves
    // getAwardsItem() null; earlier pointers become invalid.
    m_awardsItem.reset();
    if (getSucc() != 0) return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    // The number is parsed from the text just stored, so the setGoldString() call must come first.
    setGold(DecodeJson::parseGold(getGoldString()));
    if (const cJSON* award = DecodeJson::jsonGetObject(root, "award"))
        m_awardsItem = std::make_unique<AwardsItem>(award);
}

std::string GetOnlineRewardRsp::getGoldString() const { return m_goldString; }
void GetOnlineRewardRsp::setGoldString(std::string value) { m_goldString = std::move(value); }
int64_t GetOnlineRewardRsp::getGold() const { return m_gold; }
void GetOnlineRewardRsp::setGold(int64_t value) { m_gold = value; }

AwardsItem* GetOnlineRewardRsp::getAwardsItem() const { return m_awardsItem.get(); }
