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

std::string GetActivityDetailRsp::getPic() const { return pic_; }
void GetActivityDetailRsp::setPic(std::string value) { pic_ = std::move(value); }

std::string GetActivityDetailRsp::getTitle() const { return title_; }
void GetActivityDetailRsp::setTitle(std::string value) { title_ = std::move(value); }

std::string GetActivityDetailRsp::getInfo() const { return info_; }
void GetActivityDetailRsp::setInfo(std::string value) { info_ = std::move(value); }

std::string GetActivityDetailRsp::getExtInfo() const { return extInfo_; }
void GetActivityDetailRsp::setExtInfo(std::string value) { extInfo_ = std::move(value); }

std::string GetActivityDetailRsp::getDetails() const { return details_; }
void GetActivityDetailRsp::setDetails(std::string value) { details_ = std::move(value); }

int GetActivityDetailRsp::getCanReceive() const { return canReceive_; }
void GetActivityDetailRsp::setCanReceive(int value) { canReceive_ = value; }

int GetActivityDetailRsp::getRewardType() const { return rewardType_; }
void GetActivityDetailRsp::setRewardType(int value) { rewardType_ = value; }

int GetActivityDetailRsp::getActionId() const { return actionId_; }
void GetActivityDetailRsp::setActionId(int value) { actionId_ = value; }

std::string GetActivityDetailRsp::getActivityTime() const { return activityTime_; }
void GetActivityDetailRsp::setActivityTime(std::string value) { activityTime_ = std::move(value); }

int GetActivityDetailRsp::getID() const { return ID_; }
void GetActivityDetailRsp::setID(int value) { ID_ = value; }
