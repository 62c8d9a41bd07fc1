#include "protocol/GetEventNotifyRsp.h"

#include "protocol/DecodeJson.h"

GetEventNotifyRsp::GetEventNotifyRsp() = default;

GetEventNotifyRsp::~GetEventNotifyRsp() = default;

void GetEventNotifyRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setHasVipReward(DecodeJson::jsonGetInt(root, "hasVipReward"));
    setHasHVipReward(DecodeJson::jsonGetInt(root, "hasHVipReward"));
    setHasExchangableItem(DecodeJson::jsonGetInt(root, "hasExchangableItem"));
    setHasTaskReward(DecodeJson::jsonGetInt(root, "hasTaskReward"));
    setSysTaskReward(DecodeJson::jsonGetInt(root, "hasSystemTaskReward"));
    setDailyTaskReward(DecodeJson::jsonGetInt(root, "hasRecyclableTaskReward"));
    setNewActivityItem(DecodeJson::jsonGetInt(root, "newActivityItem"));
    setHasActivityReward(DecodeJson::jsonGetInt(root, "hasActivityReward"));
    setHasCupReward(DecodeJson::jsonGetInt(root, "hasCupReward"));
}

int GetEventNotifyRsp::getHasVipReward() const { return m_hasVipReward; }
void GetEventNotifyRsp::setHasVipReward(int value) { m_hasVipReward = value; }

int GetEventNotifyRsp::getHasHVipReward() const { return m_hasHVipReward; }
void GetEventNotifyRsp::setHasHVipReward(int value) { m_hasHVipReward = value; }

int GetEventNotifyRsp::getHasExchangableItem() const { return m_hasExchangableItem; }
void GetEventNotifyRsp::setHasExchangableItem(int value) { m_hasExchangableItem = value; }

int GetEventNotifyRsp::getHasTaskReward() const { return m_hasTaskReward; }
void GetEventNotifyRsp::setHasTaskReward(int value) { m_hasTaskReward = value; }

int GetEventNotifyRsp::getSysTaskReward() const { return m_sysTaskReward; }
void GetEventNotifyRsp::setSysTaskReward(int value) { m_sysTaskReward = value; }

int GetEventNotifyRsp::getDailyTaskReward() const { return m_dailyTaskReward; }
void GetEventNotifyRsp::setDailyTaskReward(int value) { m_dailyTaskReward = value; }

int GetEventNotifyRsp::getNewActivityItem() const { return m_newActivityItem; }
void GetEventNotifyRsp::setNewActivityItem(int value) { m_newActivityItem = value; }

int GetEventNotifyRsp::getHasActivityReward() const { return m_hasActivityReward; }
void GetEventNotifyRsp::setHasActivityReward(int value) { m_hasActivityReward = value; }

int GetEventNotifyRsp::getHasCupReward() const { return m_hasCupReward; }
void GetEventNotifyRsp::setHasCupReward(int value) { m_hasCupReward = value; }
