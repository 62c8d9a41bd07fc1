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

std::string SystemPostPush::getInfo() const { return m_info; }
void SystemPostPush::setInfo(std::string value) { m_info = std::move(value); }

std::string SystemPostPush::getTips() const { return m_tips; }
void SystemPostPush::setTips(std::string value) { m_tips = std::move(value); }

std::string SystemPostPush::getActionName() const { return m_actionName; }
void SystemPostPush::setActionName(std::string value) { m_actionName = std::move(value); }

int SystemPostPush::getActionId() const { return m_actionId; }
void SystemPostPush::setActionId(int value) { m_actionId = value; }

int SystemPostPush::getAutoShow() const { return m_autoShow; }
void SystemPostPush::setAutoShow(int value) { m_autoShow = value; }

int SystemPostPush::getHideWhen() const { return m_hideWhen; }
void SystemPostPush::setHideWhen(int value) { m_hideWhen = value; }

int SystemPostPush::getPostId() const { return m_postId; }
void SystemPostPush::setPostId(int value) { m_postId = value; }
