#include "protocol/ReturnToTheLobbyRsp.h"

#include "protocol/DecodeJson.h"

ReturnToTheLobbyRsp::ReturnToTheLobbyRsp() = default;

ReturnToTheLobbyRsp::~ReturnToTheLobbyRsp() = default;

void ReturnToTheLobbyRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setPopUp(DecodeJson::jsonGetInt(root, "pop-up"));
}

int ReturnToTheLobbyRsp::getPopUp() const { return m_popUp; }
void ReturnToTheLobbyRsp::setPopUp(int value) { m_popUp = value; }
