/*
 * Decodes three texts and a pop-up number from a successful reply; decode() writes them through
 * the setters and the getters return copies.
 */
#include "protocol/GetQuitMsgRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetQuitMsgRsp::GetQuitMsgRsp() = default;

GetQuitMsgRsp::~GetQuitMsgRsp() = default;

void GetQuitMsgRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Nothing is cleared first, so a failed reply leaves the texts and pop-up value of an earlier
    // decode in place.
    if (getSucc() != 0) return;
    setMsg1(DecodeJson::jsonGetString(root, "msg1"));
    setMsg2(DecodeJson::jsonGetString(root, "msg2"));
    setMsg3(DecodeJson::jsonGetString(root, "msg3"));
    // The key is spelled with a hyphen, unlike the member name.
    setPopUp(DecodeJson::jsonGetInt(root, "pop-up"));
}

std::string GetQuitMsgRsp::getMsg1() const { return m_msg1; }
void GetQuitMsgRsp::setMsg1(std::string value) { m_msg1 = std::move(value); }

std::string GetQuitMsgRsp::getMsg2() const { return m_msg2; }
void GetQuitMsgRsp::setMsg2(std::string value) { m_msg2 = std::move(value); }

std::string GetQuitMsgRsp::getMsg3() const { return m_msg3; }
void GetQuitMsgRsp::setMsg3(std::string value) { m_msg3 = std::move(value); }

int GetQuitMsgRsp::getPopUp() const { return m_popUp; }
void GetQuitMsgRsp::setPopUp(int value) { m_popUp = value; }
