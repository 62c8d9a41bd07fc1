#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/StatusRspMsg.h"
#include "protocol/TaskInfoItem.h"

// Reply "getTaskInfoRsp": every task, with the system tasks (kind 3) also listed
// apart. Decoding sets the settings' three task-reward red points from the tasks
// whose award is ready ("fs" 1): any task, a system task (kind 3), a daily task
// (kind 2 exactly: a ready task of any other kind sets only the first). Each is
// cleared when no such task is ready.
class GetTaskInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getTaskInfoRsp";
    static constexpr int kDailyTask = 2;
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
    std::vector<std::unique_ptr<TaskInfoItem>> m_taskInfoItems;
    std::vector<TaskInfoItem*> m_sysTaskItems;
};
