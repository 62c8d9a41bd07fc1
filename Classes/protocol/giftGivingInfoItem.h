#pragma once

#include "protocol/FriendIdentityItem.h"

// One friend of the gift list.
class giftGivingInfoItem : public FriendIdentityItem {
public:
    giftGivingInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit giftGivingInfoItem(const cJSON* element);
    ~giftGivingInfoItem() override;

    virtual int getGiftingStatus() const;
    virtual void setGiftingStatus(int value);
    virtual int getGold() const;
    virtual void setGold(int value);

private:
    int m_giftingStatus = 0;
    int m_gold = 0;
};
