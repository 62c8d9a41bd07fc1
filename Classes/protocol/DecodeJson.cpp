#include "protocol/DecodeJson.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <cjson/cJSON.h>

namespace DecodeJson {
namespace {

const cJSON* member(const cJSON* object, const char* key)
{
    if (!cJSON_IsObject(object) || key == nullptr)
        return nullptr;
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

const cJSON* number(const cJSON* object, const char* key)
{
    const cJSON* item = member(object, key);
    return cJSON_IsNumber(item) ? item : nullptr;
}

int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

std::tm localTime(std::time_t when)
{
    std::tm out{};
    if (localtime_r(&when, &out) == nullptr)
        out = std::tm{};
    return out;
}

}  // namespace

int jsonGetInt(const cJSON* object, const char* key) { return jsonGetInt(object, key, 0); }

int jsonGetInt(const cJSON* object, const char* key, int fallback)
{
    const cJSON* item = number(object, key);
    return item ? clampToInt(item->valuedouble) : fallback;
}

std::string jsonGetString(const cJSON* object, const char* key)
{
    const cJSON* item = member(object, key);
    if (!cJSON_IsString(item) || item->valuestring == nullptr)
        return std::string();
    return item->valuestring;
}

int jsonGetLong(const cJSON* object, const char* key)
{
    const cJSON* item = number(object, key);
    return item ? clampToInt(std::trunc(item->valuedouble)) : 0;
}

double jsonGetDouble(const cJSON* object, const char* key)
{
    const cJSON* item = number(object, key);
    return item ? item->valuedouble : 0.0;
}

float jsonGetFloat(const cJSON* object, const char* key)
{
    const cJSON* item = number(object, key);
    if (item == nullptr)
        return 0.0f;
    double value = item->valuedouble;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

const cJSON* jsonGetObject(const cJSON* object, const char* key)
{
    const cJSON* item = member(object, key);
    return cJSON_IsObject(item) ? item : nullptr;
}

const cJSON* jsonGetArray(const cJSON* object, const char* key)
{
    const cJSON* item = member(object, key);
    return cJSON_IsArray(item) ? item : nullptr;
}

std::vector<const cJSON*> jsonGetObjects(const cJSON* object, const char* key)
{
    std::vector<const cJSON*> out;
    const cJSON* array = jsonGetArray(object, key);
    for (const cJSON* element = array ? array->child : nullptr; element; element = element->next) {
        if (cJSON_IsObject(element))
            out.push_back(element);
    }
    return out;
}

std::string jsonGetGoldText(const cJSON* object, const char* key)
{
    const cJSON* item = member(object, key);
    if (cJSON_IsString(item) && item->valuestring != nullptr)
        return item->valuestring;
    if (!cJSON_IsNumber(item))
        return std::string();
    // A double holds whole gold amounts exactly only up to 2^53; beyond that the
    // server must send text. Out-of-range numbers clamp like the text does.
    double value = std::trunc(item->valuedouble);
    if (std::isnan(value))
        return "0";
    long long whole;
    if (value >= 9223372036854775807.0)
        whole = LLONG_MAX;
    else if (value <= -9223372036854775808.0)
        whole = LLONG_MIN;
    else
        whole = static_cast<long long>(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", whole);
    return buffer;
}

int64_t parseGold(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                     text[i] == '\f' || text[i] == '\v'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate toward the sign so that INT64_MIN itself is reachable.
    int64_t value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (negative) {
            if (value < (INT64_MIN + digit) / 10)
                return INT64_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (INT64_MAX - digit) / 10)
                return INT64_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string timetodate()
{
    std::tm t = localTime(std::time(nullptr));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string timeToStr(double milliseconds)
{
    double seconds = std::isfinite(milliseconds) ? std::floor(milliseconds / 1000.0) : 0.0;
    // Keep the value where time_t and the calendar can hold it.
    const double limit = 253402300799.0;  // 9999-12-31
    if (seconds > limit)
        seconds = limit;
    if (seconds < -limit)
        seconds = -limit;
    std::tm t = localTime(static_cast<std::time_t>(seconds));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buffer;
}

std::string nowClock()
{
    std::tm t = localTime(std::time(nullptr));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

}  // namespace DecodeJson
