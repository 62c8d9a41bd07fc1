/*
 * Parses the text once and keeps the tree for integer lookups until the destructor frees it.
 */
#include "state/RoomJson.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>

RoomJson::RoomJson(const std::string& text) : m_root(cJSON_Parse(text.c_str())) {
    if (m_root && !cJSON_IsObject(m_root)) {
        cJSON_Delete(m_root);
        m_root = nullptr;
    }
}

RoomJson::~RoomJson() { cJSON_Delete(m_root); }

int RoomJson::getInt(const char* key) const {
    if (!m_root) return 0;
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(m_root, key);
    if (!cJSON_IsNumber(item)) return 0;
    const double v = item->valuedouble;
    // Casting a double outside int range is undefined behaviour, so the range is tested first; 3.9
    // passes and truncates to 3.
    if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX)) return 0;
    return static_cast<int>(v);
}
