#pragma once

#include <string>

struct cJSON;

// One friend of the gift list.
class giftGivingInfoItem {
public:
    giftGivingInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit giftGivingInfoItem(const cJSON* element);
    virtual ~giftGivingInfoItem();

    virtual int getUserId() const;
    virtual void setUserId(int value);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string value);
    virtual int getGender() const;
    virtual void setGender(int value);
    virtual int getLoginType() const;
    virtual void setLoginType(int value);
    virtual int getFaceid() const;
    virtual void setFaceid(int value);
    virtual int getGiftingStatus() const;
    virtual void setGiftingStatus(int value);
    virtual int getGold() const;
    virtual void setGold(int value);

private:
    int userId_ = 0;
    std::string nickname_;
    int gender_ = 0;
    int loginType_ = 0;
    int faceid_ = 0;
    int giftingStatus_ = 0;
    int gold_ = 0;
};
