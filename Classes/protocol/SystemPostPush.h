#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Push "SystemPostPush": the system announcement. A new record holds the announcement
// last stored in the settings.
class SystemPostPush : public StatusRspMsg {
public:
    static constexpr const char* kType = "SystemPostPush";

    SystemPostPush();
    ~SystemPostPush() override;
    SystemPostPush(const SystemPostPush&) = delete;
    SystemPostPush& operator=(const SystemPostPush&) = delete;

    // Reads its keys whatever "succ" says.
    void decode(const cJSON* root);

    virtual std::string getInfo() const;
    virtual void setInfo(std::string value);
    virtual std::string getTips() const;
    virtual void setTips(std::string value);
    virtual std::string getActionName() const;
    virtual void setActionName(std::string value);
    virtual int getActionId() const;
    virtual void setActionId(int value);
    virtual int getAutoShow() const;
    virtual void setAutoShow(int value);
    virtual int getHideWhen() const;
    virtual void setHideWhen(int value);
    virtual int getPostId() const;
    virtual void setPostId(int value);

private:
    std::string m_info;
    std::string m_tips;
    std::string m_actionName;
    int m_actionId = 0;
    int m_autoShow = 0;
    int m_hideWhen = 0;
    int m_postId = 0;
};
