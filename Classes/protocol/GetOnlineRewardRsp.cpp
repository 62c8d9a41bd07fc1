#include "protocol/GetOnlineRewardRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetOnlineRewardRsp::GetOnlineRewardRsp() = default;

GetOnlineRewardRsp::~GetOnlineRewardRsp() = default;

void GetOnlineRewardRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    awardsItem_.reset();
    if (getSucc() != 0) return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    if (const cJSON* award = DecodeJson::jsonGetObject(root, "award"))
        awardsItem_ = std::make_unique<AwardsItem>(award);
}

std::string GetOnlineRewardRsp::getGoldString() const { return goldString_; }
void GetOnlineRewardRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GetOnlineRewardRsp::getGold() const { return gold_; }
void GetOnlineRewardRsp::setGold(int64_t value) { gold_ = value; }

AwardsItem* GetOnlineRewardRsp::getAwardsItem() const { return awardsItem_.get(); }
