/*
 * Turns the wheel's opening reply into two flags, a cost per level and a fixed table of levels by
 * sectors. decode() walks the JSON lists and stores through the setters, which drop an index
 * outside the table, while the getters answer 0 for one.
 */
#include "protocol/GetWheelListRsp.h"

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

namespace {

bool inRange(int level, int sector) {
    return level >= 0 && level < GetWheelListRsp::kLevels && sector >= 0 && sector < GetWheelListRsp::kSectors;
}

}  // namespace

GetWheelListRsp::GetWheelListRsp() = default;

GetWheelListRsp::~GetWheelListRsp() = default;

void GetWheelListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // On a non-zero status the wheel fields keep what they held, so check getSucc() before using
    // them.
    if (getSucc() != 0) return;
    setfreeMode(DecodeJson::jsonGetInt(root, "freeMode") != 0);
    setfirstRun(DecodeJson::jsonGetInt(root, "firstRun") != 0);

    const cJSON* costs = DecodeJson::jsonGetObject(root, "gemCost");
    static const char* const kLevelKeys[kLevels] = {"0", "1", "2", "3"};
    for (int level = 0; level < kLevels; ++level) setGemCost(level, DecodeJson::jsonGetInt(costs, kLevelKeys[level]));

    const cJSON* levels = DecodeJson::jsonGetArray(root, "items");
    const cJSON* row = levels ? levels->child : nullptr;
    for (int level = 0; level < kLevels; ++level) {
        // A row that is not an array still uses up its level and fills it with 0. With "items"
        // [[5, 7], 3, [9]], level 0 starts 5, 7, level 1 is all 0 and level 2 starts with 9.
        const cJSON* entry = cJSON_IsArray(row) ? row->child : nullptr;
        for (int sector = 0; sector < kSectors; ++sector) {
            int value = 0;
            if (cJSON_IsNumber(entry)) value = entry->valueint;  // cJSON clamps to the int range
            setItem(level, sector, value);
            // Moves on even after a non-number, so later prizes stay in their own sectors.
            if (entry != nullptr) entry = entry->next;
        }
        if (row != nullptr) row = row->next;
    }
}

bool GetWheelListRsp::getfreeMode() const { return m_freeMode; }
void GetWheelListRsp::setfreeMode(bool value) { m_freeMode = value; }
bool GetWheelListRsp::getfirstRun() const { return m_firstRun; }
void GetWheelListRsp::setfirstRun(bool value) { m_firstRun = value; }

int GetWheelListRsp::getGemCost(int level) const { return level >= 0 && level < kLevels ? m_gemCost[level] : 0; }

void GetWheelListRsp::setGemCost(int level, int value) {
    if (level >= 0 && level < kLevels) m_gemCost[level] = value;
}

int GetWheelListRsp::getItem(int level, int sector) const {
    return inRange(level, sector) ? m_items[level][sector] : 0;
}

void GetWheelListRsp::setItem(int level, int sector, int value) {
    if (inRange(level, sector)) m_items[level][sector] = value;
}
