#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "getActivityDetailRsp": one activity.
class GetActivityDetailRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getActivityDetailRsp";

    GetActivityDetailRsp();
    ~GetActivityDetailRsp() override;
    GetActivityDetailRsp(const GetActivityDetailRsp&) = delete;
    GetActivityDetailRsp& operator=(const GetActivityDetailRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getPic() const;
    virtual void setPic(std::string value);
    virtual std::string getTitle() const;
    virtual void setTitle(std::string value);
    virtual std::string getInfo() const;
    virtual void setInfo(std::string value);
    virtual std::string getExtInfo() const;
    virtual void setExtInfo(std::string value);
    virtual std::string getDetails() const;
    virtual void setDetails(std::string value);
    virtual int getCanReceive() const;
    virtual void setCanReceive(int value);
    virtual int getRewardType() const;
    virtual void setRewardType(int value);
    virtual int getActionId() const;
    virtual void setActionId(int value);
    virtual std::string getActivityTime() const;
    virtual void setActivityTime(std::string value);
    virtual int getID() const;
    virtual void setID(int value);

private:
    std::string m_pic;
    std::string m_title;
    std::string m_info;
    std::string m_extInfo;
    std::string m_details;
    int m_canReceive = 0;
    int m_rewardType = 0;
    int m_actionId = 0;
    std::string m_activityTime;
    int ID_ = 0;
};
