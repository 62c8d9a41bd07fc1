#include "protocol/GetQuitMsgRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetQuitMsgRsp::GetQuitMsgRsp() = default;

GetQuitMsgRsp::~GetQuitMsgRsp() = default;

void GetQuitMsgRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setMsg1(DecodeJson::jsonGetString(root, "msg1"));
    setMsg2(DecodeJson::jsonGetString(root, "msg2"));
    setMsg3(DecodeJson::jsonGetString(root, "msg3"));
    setPopUp(DecodeJson::jsonGetInt(root, "pop-up"));
}

std::string GetQuitMsgRsp::getMsg1() const { return msg1_; }
void GetQuitMsgRsp::setMsg1(std::string value) { msg1_ = std::move(value); }

std::string GetQuitMsgRsp::getMsg2() const { return msg2_; }
void GetQuitMsgRsp::setMsg2(std::string value) { msg2_ = std::move(value); }

std::string GetQuitMsgRsp::getMsg3() const { return msg3_; }
void GetQuitMsgRsp::setMsg3(std::string value) { msg3_ = std::move(value); }

int GetQuitMsgRsp::getPopUp() const { return popUp_; }
void GetQuitMsgRsp::setPopUp(int value) { popUp_ = value; }
