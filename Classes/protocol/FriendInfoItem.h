#pragma once

#include <cstdint>
#include <string>

#include "protocol/FriendIdentityItem.h"

// One friend of the friend list.
class FriendInfoItem : public FriendIdentityItem {
public:
    FriendInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit FriendInfoItem(const cJSON* element);
    ~FriendInfoItem() override;

    virtual int getVip() const;
    virtual void setVip(int value);
    // 1 = signed in
    virtual int getOnline() const;
    virtual void setOnline(int value);
    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);

private:
    int m_vip = 0;
    int m_online = 0;
    std::string m_goldString;
    int64_t m_gold = 0;
};
