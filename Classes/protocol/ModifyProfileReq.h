#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Changes the own profile; an empty text is not sent, so the server keeps that value.
class ModifyProfileReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "modifyProfileReq";

    ModifyProfileReq();
    ~ModifyProfileReq() override;

    std::string encode() override;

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
    int gender_ = 0;
    std::string nickName_;
    std::string sign_;
    std::string location_;
    int faceID_ = 0;
};
