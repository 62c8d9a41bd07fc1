#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "modifyProfileRsp": the profile as the server stored it.
class ModifyProfileRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "modifyProfileRsp";

    ModifyProfileRsp();
    ~ModifyProfileRsp() override;
    ModifyProfileRsp(const ModifyProfileRsp&) = delete;
    ModifyProfileRsp& operator=(const ModifyProfileRsp&) = delete;

    void decode(const cJSON* root);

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
