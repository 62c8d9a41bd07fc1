#include "protocol/GetTopListRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetTopListRsp::GetTopListRsp() = default;

GetTopListRsp::~GetTopListRsp() = default;

void GetTopListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearRankInfoItems();
    if (getSucc() != 0) return;
    setTopId(DecodeJson::jsonGetInt(root, "topId"));
    setMyNumber(DecodeJson::jsonGetString(root, "myNumber"));
    setMyPlace(DecodeJson::jsonGetInt(root, "myPlace"));
    setTitle(DecodeJson::jsonGetString(root, "title"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        rankInfoItems_.push_back(std::make_unique<RankInfoItem>(element));
}

int GetTopListRsp::getTopId() const { return topId_; }
void GetTopListRsp::setTopId(int value) { topId_ = value; }

std::string GetTopListRsp::getMyNumber() const { return myNumber_; }
void GetTopListRsp::setMyNumber(std::string value) { myNumber_ = std::move(value); }

int GetTopListRsp::getMyPlace() const { return myPlace_; }
void GetTopListRsp::setMyPlace(int value) { myPlace_ = value; }

std::string GetTopListRsp::getTitle() const { return title_; }
void GetTopListRsp::setTitle(std::string value) { title_ = std::move(value); }

std::vector<RankInfoItem*> GetTopListRsp::getRankInfoItems() const {
    std::vector<RankInfoItem*> out;
    out.reserve(rankInfoItems_.size());
    for (const auto& element : rankInfoItems_) out.push_back(element.get());
    return out;
}

void GetTopListRsp::clearRankInfoItems() { rankInfoItems_.clear(); }
