/*
 * Copies the timer's state from the reply into four ints, through the setters. The wait is a
 * snapshot: nothing in this class counts it down, so a caller that shows the time left must do so
 * itself.
 */
#include "protocol/HasOnlineRewardRsp.h"

#include "protocol/DecodeJson.h"

HasOnlineRewardRsp::HasOnlineRewardRsp() = default;

HasOnlineRewardRsp::~HasOnlineRewardRsp() = default;

void HasOnlineRewardRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Tells which of the two timers the other values belong to, so read it before them.
    setWhat(DecodeJson::jsonGetInt(root, "what"));
    setFreeLottery(DecodeJson::jsonGetInt(root, "freeLottery"));
    setWait(DecodeJson::jsonGetInt(root, "wait"));
    setOnlineRewardGold(DecodeJson::jsonGetInt(root, "onlineRewardGold"));
}

int HasOnlineRewardRsp::getWhat() const { return m_what; }
void HasOnlineRewardRsp::setWhat(int value) { m_what = value; }

int HasOnlineRewardRsp::getFreeLottery() const { return m_freeLottery; }
void HasOnlineRewardRsp::setFreeLottery(int value) { m_freeLottery = value; }

int HasOnlineRewardRsp::getWait() const { return m_wait; }
void HasOnlineRewardRsp::setWait(int value) { m_wait = value; }

int HasOnlineRewardRsp::getOnlineRewardGold() const { return m_onlineRewardGold; }
void HasOnlineRewardRsp::setOnlineRewardGold(int value) { m_onlineRewardGold = value; }
