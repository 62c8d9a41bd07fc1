/*
 * Plain value holder: decode() fills it, the getters give copies, and a failed decode leaves the
 * previous contents.
 */
#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "getQuitMsgRsp": texts of the quit confirmation.
class GetQuitMsgRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getQuitMsgRsp";

    GetQuitMsgRsp();
    ~GetQuitMsgRsp() override;
    // The deleted copies also rule out implicit moves, so pass it by reference or pointer.
    GetQuitMsgRsp(const GetQuitMsgRsp&) = delete;
    GetQuitMsgRsp& operator=(const GetQuitMsgRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getMsg1() const;
    virtual void setMsg1(std::string value);
    virtual std::string getMsg2() const;
    virtual void setMsg2(std::string value);
    virtual std::string getMsg3() const;
    virtual void setMsg3(std::string value);
    virtual int getPopUp() const;
    virtual void setPopUp(int value);

private:
    std::string m_msg1;
    std::string m_msg2;
    std::string m_msg3;
    // Stays 0 until a successful decode() or setPopUp() changes it.
    int m_popUp = 0;
};
