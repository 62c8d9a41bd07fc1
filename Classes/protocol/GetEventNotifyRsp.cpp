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

int GetEventNotifyRsp::getHasVipReward() const { return hasVipReward_; }
void GetEventNotifyRsp::setHasVipReward(int value) { hasVipReward_ = value; }

int GetEventNotifyRsp::getHasHVipReward() const { return hasHVipReward_; }
void GetEventNotifyRsp::setHasHVipReward(int value) { hasHVipReward_ = value; }

int GetEventNotifyRsp::getHasExchangableItem() const { return hasExchangableItem_; }
void GetEventNotifyRsp::setHasExchangableItem(int value) { hasExchangableItem_ = value; }

int GetEventNotifyRsp::getHasTaskReward() const { return hasTaskReward_; }
void GetEventNotifyRsp::setHasTaskReward(int value) { hasTaskReward_ = value; }

int GetEventNotifyRsp::getSysTaskReward() const { return sysTaskReward_; }
void GetEventNotifyRsp::setSysTaskReward(int value) { sysTaskReward_ = value; }

int GetEventNotifyRsp::getDailyTaskReward() const { return dailyTaskReward_; }
void GetEventNotifyRsp::setDailyTaskReward(int value) { dailyTaskReward_ = value; }

int GetEventNotifyRsp::getNewActivityItem() const { return newActivityItem_; }
void GetEventNotifyRsp::setNewActivityItem(int value) { newActivityItem_ = value; }

int GetEventNotifyRsp::getHasActivityReward() const { return hasActivityReward_; }
void GetEventNotifyRsp::setHasActivityReward(int value) { hasActivityReward_ = value; }

int GetEventNotifyRsp::getHasCupReward() const { return hasCupReward_; }
void GetEventNotifyRsp::setHasCupReward(int value) { hasCupReward_ = value; }
