#include "protocol/SystemPostPush.h"

#include <utility>

#include <cjson/cJSON.h>

#include "core/Settings.h"
#include "protocol/DecodeJson.h"

SystemPostPush::SystemPostPush() {
    cJSON* stored = cJSON_Parse(Settings::getInstance()->getSysPostPush().c_str());
    decode(stored);
    cJSON_Delete(stored);
}

SystemPostPush::~SystemPostPush() = default;

void SystemPostPush::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    setInfo(DecodeJson::jsonGetString(root, "info"));
    setTips(DecodeJson::jsonGetString(root, "tips"));
    setActionName(DecodeJson::jsonGetString(root, "actionName"));
    setActionId(DecodeJson::jsonGetInt(root, "actionId"));
    setAutoShow(DecodeJson::jsonGetInt(root, "autoShow"));
    setHideWhen(DecodeJson::jsonGetInt(root, "hideWhen"));
    setPostId(DecodeJson::jsonGetInt(root, "postId"));
}

std::string SystemPostPush::getInfo() const { return info_; }
void SystemPostPush::setInfo(std::string value) { info_ = std::move(value); }

std::string SystemPostPush::getTips() const { return tips_; }
void SystemPostPush::setTips(std::string value) { tips_ = std::move(value); }

std::string SystemPostPush::getActionName() const { return actionName_; }
void SystemPostPush::setActionName(std::string value) { actionName_ = std::move(value); }

int SystemPostPush::getActionId() const { return actionId_; }
void SystemPostPush::setActionId(int value) { actionId_ = value; }

int SystemPostPush::getAutoShow() const { return autoShow_; }
void SystemPostPush::setAutoShow(int value) { autoShow_ = value; }

int SystemPostPush::getHideWhen() const { return hideWhen_; }
void SystemPostPush::setHideWhen(int value) { hideWhen_ = value; }

int SystemPostPush::getPostId() const { return postId_; }
void SystemPostPush::setPostId(int value) { postId_ = value; }
