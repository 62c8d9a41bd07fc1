#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/StatusRspMsg.h"
#include "protocol/TaskInfoItem.h"

// Reply "getTaskInfoRsp": every task, with the system tasks (kind 3) also listed
// apart. Decoding sets the settings' task-reward red point to whether any task
// has its award ready.
class GetTaskInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getTaskInfoRsp";
    static constexpr int kSystemTask = 3;

    GetTaskInfoRsp();
    ~GetTaskInfoRsp() override;
    GetTaskInfoRsp(const GetTaskInfoRsp&) = delete;
    GetTaskInfoRsp& operator=(const GetTaskInfoRsp&) = delete;

    void decode(const cJSON* root);

    // Both lists point into the same tasks, which the response keeps owning.
    virtual std::vector<TaskInfoItem*> getTaskInfoItems() const;
    virtual std::vector<TaskInfoItem*> getSysTaskItems() const;
    void clearTaskInfoItems();

private:
    std::vector<std::unique_ptr<TaskInfoItem>> taskInfoItems_;
    std::vector<TaskInfoItem*> sysTaskItems_;
};
