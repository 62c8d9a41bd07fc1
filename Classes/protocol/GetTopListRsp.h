/*
 * Holds the entries of a decoded reply and the fields that go with them; the getters return copies
 * of the strings and borrowed pointers to the entries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/RankInfoItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getTopListRsp": one page of a ranking.
class GetTopListRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getTopListRsp";

    GetTopListRsp();
    ~GetTopListRsp() override;
    // Copying and implicit moving are both unavailable, which keeps the entries with a single
    // owner.
    GetTopListRsp(const GetTopListRsp&) = delete;
    GetTopListRsp& operator=(const GetTopListRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getTopId() const;
    virtual void setTopId(int value);
    virtual std::string getMyNumber() const;
    virtual void setMyNumber(std::string value);
    virtual int getMyPlace() const;
    virtual void setMyPlace(int value);
    virtual std::string getTitle() const;
    virtual void setTitle(std::string value);
    // The response keeps owning the elements.
    virtual std::vector<RankInfoItem*> getRankInfoItems() const;
    // Frees the entries and keeps the other fields, so pointers lent earlier become invalid.
    void clearRankInfoItems();

private:
    int m_topId = 0;
    std::string m_myNumber;
    int m_myPlace = 0;
    std::string m_title;
    std::vector<std::unique_ptr<RankInfoItem>> m_rankInfoItems;
};
