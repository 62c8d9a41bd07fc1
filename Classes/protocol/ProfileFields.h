#pragma once

#include <string>

// The profile keys a user can change, as the request sends them and the reply
// returns them: "gender", "nickname", "sign", "location", "faceid".
class ProfileFields {
public:
    ProfileFields();
    virtual ~ProfileFields();

    virtual int getGender() const;
    virtual void setGender(int value);
    virtual std::string getNickName() const;
    virtual void setNickName(std::string value);
    virtual std::string getSign() const;
    virtual void setSign(std::string value);
    virtual std::string getLocation() const;
    virtual void setLocation(std::string value);
    virtual int getFaceID() const;
    virtual void setFaceID(int value);

private:
    int m_gender = 0;
    std::string m_nickName;
    std::string m_sign;
    std::string m_location;
    int m_faceID = 0;
};
