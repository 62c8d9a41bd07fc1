#pragma once

#include <string>

struct cJSON;

// Who a friend is, as every friend list element names it: "userId", "nickname",
// "gender", "utype" and "faceid". The lists add their own keys.
class FriendIdentityItem {
public:
    FriendIdentityItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit FriendIdentityItem(const cJSON* element);
    virtual ~FriendIdentityItem();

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

private:
    int m_userId = 0;
    std::string m_nickname;
    int m_gender = 0;
    int m_loginType = 0;
    int m_faceid = 0;
};
