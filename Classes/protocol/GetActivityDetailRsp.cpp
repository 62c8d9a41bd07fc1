#include "protocol/GetActivityDetailRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetActivityDetailRsp::GetActivityDetailRsp() = default;

GetActivityDetailRsp::~GetActivityDetailRsp() = default;

void GetActivityDetailRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setPic(DecodeJson::jsonGetString(root, "pic"));
    setTitle(DecodeJson::jsonGetString(root, "title"));
    setInfo(DecodeJson::jsonGetString(root, "info"));
    setExtInfo(DecodeJson::jsonGetString(root, "extInfo"));
    setDetails(DecodeJson::jsonGetString(root, "details"));
    setCanReceive(DecodeJson::jsonGetInt(root, "canReceive"));
    setRewardType(DecodeJson::jsonGetInt(root, "rewardType"));
    setActionId(DecodeJson::jsonGetInt(root, "actionId"));
    setActivityTime(DecodeJson::jsonGetString(root, "activityTime"));
    setID(DecodeJson::jsonGetInt(root, "id"));
}

std::string GetActivityDetailRsp::getPic() const { return m_pic; }
void GetActivityDetailRsp::setPic(std::string value) { m_pic = std::move(value); }

std::string GetActivityDetailRsp::getTitle() const { return m_title; }
void GetActivityDetailRsp::setTitle(std::string value) { m_title = std::move(value); }

std::string GetActivityDetailRsp::getInfo() const { return m_info; }
void GetActivityDetailRsp::setInfo(std::string value) { m_info = std::move(value); }

std::string GetActivityDetailRsp::getExtInfo() const { return m_extInfo; }
void GetActivityDetailRsp::setExtInfo(std::string value) { m_extInfo = std::move(value); }

std::string GetActivityDetailRsp::getDetails() const { return m_details; }
void GetActivityDetailRsp::setDetails(std::string value) { m_details = std::move(value); }

int GetActivityDetailRsp::getCanReceive() const { return m_canReceive; }
void GetActivityDetailRsp::setCanReceive(int value) { m_canReceive = value; }

int GetActivityDetailRsp::getRewardType() const { return m_rewardType; }
void GetActivityDetailRsp::setRewardType(int value) { m_rewardType = value; }

int GetActivityDetailRsp::getActionId() const { return m_actionId; }
void GetActivityDetailRsp::setActionId(int value) { m_actionId = value; }

std::string GetActivityDetailRsp::getActivityTime() const { return m_activityTime; }
void GetActivityDetailRsp::setActivityTime(std::string value) { m_activityTime = std::move(value); }

int GetActivityDetailRsp::getID() const { return ID_; }
void GetActivityDetailRsp::setID(int value) { ID_ = value; }
