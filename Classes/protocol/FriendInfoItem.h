#pragma once

#include <cstdint>
#include <string>

struct cJSON;

// One friend of the friend list.
class FriendInfoItem {
public:
    FriendInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit FriendInfoItem(const cJSON* element);
    virtual ~FriendInfoItem();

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
    int userId_ = 0;
    std::string nickname_;
    int gender_ = 0;
    int loginType_ = 0;
    int faceid_ = 0;
    int vip_ = 0;
    int online_ = 0;
    std::string goldString_;
    int64_t gold_ = 0;
};
