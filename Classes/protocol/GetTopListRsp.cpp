/*
 * Decodes the fields that describe a ranking and its entries, each entry becoming an owned
 * RankInfoItem. The fields are written only when the status is 0, while the old entries are
 * dropped on every decode.
 */
#include "protocol/GetTopListRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetTopListRsp::GetTopListRsp() = default;

GetTopListRsp::~GetTopListRsp() = default;

void GetTopListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Each decode replaces the entries instead of appending, so a caller gathering several pages
    // must keep the data of earlier ones itself.
    clearRankInfoItems();
    if (getSucc() != 0) return;
    setTopId(DecodeJson::jsonGetInt(root, "topId"));
    // Kept as text, unlike myPlace, which is read as an int.
    setMyNumber(DecodeJson::jsonGetString(root, "myNumber"));
    setMyPlace(DecodeJson::jsonGetInt(root, "myPlace"));
    setTitle(DecodeJson::jsonGetString(root, "title"));
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_rankInfoItems.push_back(std::make_unique<RankInfoItem>(element));
}

int GetTopListRsp::getTopId() const { return m_topId; }
void GetTopListRsp::setTopId(int value) { m_topId = value; }

std::string GetTopListRsp::getMyNumber() const { return m_myNumber; }
void GetTopListRsp::setMyNumber(std::string value) { m_myNumber = std::move(value); }

int GetTopListRsp::getMyPlace() const { return m_myPlace; }
void GetTopListRsp::setMyPlace(int value) { m_myPlace = value; }

std::string GetTopListRsp::getTitle() const { return m_title; }
void GetTopListRsp::setTitle(std::string value) { m_title = std::move(value); }

// Reserving first means a single allocation; the pointers end with the entries at the next
// decode().
std::vector<RankInfoItem*> GetTopListRsp::getRankInfoItems() const {
    std::vector<RankInfoItem*> out;
    out.reserve(m_rankInfoItems.size());
    for (const auto& element : m_rankInfoItems) out.push_back(element.get());
    return out;
}

void GetTopListRsp::clearRankInfoItems() { m_rankInfoItems.clear(); }
