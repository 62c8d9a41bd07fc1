#include "protocol/GetTaskInfoRsp.h"

#include <cjson/cJSON.h>

#include "core/Settings.h"
#include "protocol/DecodeJson.h"

GetTaskInfoRsp::GetTaskInfoRsp() = default;

GetTaskInfoRsp::~GetTaskInfoRsp() = default;

void GetTaskInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearTaskInfoItems();
    if (getSucc() != 0) return;
    bool awardReady = false;
    bool systemReady = false;
    bool dailyReady = false;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list")) {
        taskInfoItems_.push_back(std::make_unique<TaskInfoItem>(element));
        TaskInfoItem* task = taskInfoItems_.back().get();
        if (task->getTt() == kSystemTask) sysTaskItems_.push_back(task);
        if (task->getFs() != 1) continue;
        awardReady = true;
        if (task->getTt() == kSystemTask) systemReady = true;
        if (task->getTt() == kDailyTask) dailyReady = true;
    }
    Settings* settings = Settings::getInstance();
    settings->setHasTaskReward(awardReady);
    settings->setHasSysTaskReward(systemReady);
    settings->setHasDailyTaskReward(dailyReady);
}

std::vector<TaskInfoItem*> GetTaskInfoRsp::getTaskInfoItems() const {
    std::vector<TaskInfoItem*> out;
    out.reserve(taskInfoItems_.size());
    for (const auto& task : taskInfoItems_) out.push_back(task.get());
    return out;
}

std::vector<TaskInfoItem*> GetTaskInfoRsp::getSysTaskItems() const { return sysTaskItems_; }

void GetTaskInfoRsp::clearTaskInfoItems() {
    sysTaskItems_.clear();
    taskInfoItems_.clear();
}
