/*
 * Decodes the tasks into one owning list and a second list of borrowed pointers, then publishes
 * three reward flags to the shared Settings object. A failed reply empties both lists but leaves
 * the flags in Settings untouched.
 */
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
        m_taskInfoItems.push_back(std::make_unique<TaskInfoItem>(element));
        TaskInfoItem* task = m_taskInfoItems.back().get();
        // The pointer stays valid while the owning vector grows, since reallocation moves the
        // unique_ptrs and not the tasks.
        if (task->getTt() == kSystemTask) m_sysTaskItems.push_back(task);
        // A kind 3 task with fs 1 and a kind 2 task with fs 0 give true, true, false for award,
        // system and daily.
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
    out.reserve(m_taskInfoItems.size());
    for (const auto& task : m_taskInfoItems) out.push_back(task.get());
    return out;
}

std::vector<TaskInfoItem*> GetTaskInfoRsp::getSysTaskItems() const { return m_sysTaskItems; }

void GetTaskInfoRsp::clearTaskInfoItems() {
    // The borrowed pointers go first, so the second list never points at deleted tasks.
    m_sysTaskItems.clear();
    m_taskInfoItems.clear();
}
