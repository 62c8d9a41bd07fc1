#include "protocol/HasOnlineRewardRsp.h"

#include "protocol/DecodeJson.h"

HasOnlineRewardRsp::HasOnlineRewardRsp() = default;

HasOnlineRewardRsp::~HasOnlineRewardRsp() = default;

void HasOnlineRewardRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    setWhat(DecodeJson::jsonGetInt(root, "what"));
    setFreeLottery(DecodeJson::jsonGetInt(root, "freeLottery"));
    setWait(DecodeJson::jsonGetInt(root, "wait"));
    setOnlineRewardGold(DecodeJson::jsonGetInt(root, "onlineRewardGold"));
}

int HasOnlineRewardRsp::getWhat() const { return what_; }
void HasOnlineRewardRsp::setWhat(int value) { what_ = value; }

int HasOnlineRewardRsp::getFreeLottery() const { return freeLottery_; }
void HasOnlineRewardRsp::setFreeLottery(int value) { freeLottery_ = value; }

int HasOnlineRewardRsp::getWait() const { return wait_; }
void HasOnlineRewardRsp::setWait(int value) { wait_ = value; }

int HasOnlineRewardRsp::getOnlineRewardGold() const { return onlineRewardGold_; }
void HasOnlineRewardRsp::setOnlineRewardGold(int value) { onlineRewardGold_ = value; }
