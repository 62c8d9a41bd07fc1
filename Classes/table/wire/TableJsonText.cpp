/*
 * Holds a cJSON tree parsed from reply bytes and reads integers from it, giving 0 where there is
 * no usable value.
 */
#include "table/wire/TableJsonText.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "protocol/ByteCursor.h"

TableJsonText::TableJsonText(const uint8_t* data, size_t len) {
    if (!data || len == 0) return;
    ByteCursor in(data, len);
    std::string text;
    if (!in.readFixedString(len, text)) return;
    m_root = cJSON_Parse(text.c_str());
    // Valid JSON such as an array is freed too, so a non-null root is an object.
    if (m_root && !cJSON_IsObject(m_root)) {
        cJSON_Delete(m_root);
        m_root = nullptr;
    }
}

TableJsonText::~TableJsonText() { cJSON_Delete(m_root); }

int32_t TableJsonText::intOf(const cJSON* item) {
    double v = 0;
    if (cJSON_IsNumber(item)) {
        v = item->valuedouble;
    } else if (cJSON_IsString(item) && item->valuestring) {
        errno = 0;
        char* end = nullptr;
        const long long x = std::strtoll(item->valuestring, &end, 10);
        // Text without leading digits or beyond long long gives 0, while "12abc" gives 12.
        if (end == item->valuestring || errno) return 0;
        v = static_cast<double>(x);
    } else {
        return 0;
    }
    if (std::isnan(v)) return 0;
    // Clamping comes before the cast, which is undefined for a double outside int32: 3000000000
    // becomes INT32_MAX.
    if (v >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (v <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t TableJsonText::intAt(const char* key) const {
    return m_root ? intOf(cJSON_GetObjectItemCaseSensitive(m_root, key)) : 0;
}
