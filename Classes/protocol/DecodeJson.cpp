#include "protocol/DecodeJson.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include <cjson/cJSON.h>

#include "core/DravoConfig.h"
#include "lm/Geometry.h"
#include "lm/ImageFile.h"
#include "lm/Sprite.h"

namespace DecodeJson {
namespace {

const cJSON* member(const cJSON* object, const char* key) {
    if (!cJSON_IsObject(object) || key == nullptr) return nullptr;
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

const cJSON* number(const cJSON* object, const char* key) {
    const cJSON* item = member(object, key);
    return cJSON_IsNumber(item) ? item : nullptr;
}

int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

lm::Sprite* fitTo(lm::Sprite* sprite, float width, float height) {
    if (sprite == nullptr) return nullptr;
    const lm::Size size = sprite->getContentSize();
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) return nullptr;
    sprite->setAnchorPoint(lm::Vec2{0.0f, 0.0f});
    sprite->setAnchorIgnored(false);
    sprite->setScale(width / size.width, height / size.height);
    return sprite;
}

std::tm localTime(std::time_t when) {
    std::tm out{};
    if (localtime_r(&when, &out) == nullptr) out = std::tm{};
    return out;
}

}  // namespace

int jsonGetInt(const cJSON* object, const char* key) { return jsonGetInt(object, key, 0); }

int jsonGetInt(const cJSON* object, const char* key, int fallback) {
    const cJSON* item = number(object, key);
    return item ? clampToInt(item->valuedouble) : fallback;
}

std::string jsonGetString(const cJSON* object, const char* key) {
    const cJSON* item = member(object, key);
    if (!cJSON_IsString(item) || item->valuestring == nullptr) return std::string();
    return item->valuestring;
}

int jsonGetLong(const cJSON* object, const char* key) {
    const cJSON* item = number(object, key);
    return item ? clampToInt(std::trunc(item->valuedouble)) : 0;
}

double jsonGetDouble(const cJSON* object, const char* key) {
    const cJSON* item = number(object, key);
    return item ? item->valuedouble : 0.0;
}

float jsonGetFloat(const cJSON* object, const char* key) {
    const cJSON* item = number(object, key);
    if (item == nullptr) return 0.0f;
    double value = item->valuedouble;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

const cJSON* jsonGetObject(const cJSON* object, const char* key) {
    const cJSON* item = member(object, key);
    return cJSON_IsObject(item) ? item : nullptr;
}

const cJSON* jsonGetArray(const cJSON* object, const char* key) {
    const cJSON* item = member(object, key);
    return cJSON_IsArray(item) ? item : nullptr;
}

std::vector<const cJSON*> jsonGetObjects(const cJSON* object, const char* key) {
    std::vector<const cJSON*> out;
    const cJSON* array = jsonGetArray(object, key);
    for (const cJSON* element = array ? array->child : nullptr; element; element = element->next) {
        if (cJSON_IsObject(element)) out.push_back(element);
    }
    return out;
}

std::string jsonGetGoldText(const cJSON* object, const char* key) {
    const cJSON* item = member(object, key);
    if (cJSON_IsString(item) && item->valuestring != nullptr) return item->valuestring;
    if (!cJSON_IsNumber(item)) return std::string();
    // A double holds whole gold amounts exactly only up to 2^53; beyond that the
    // server must send text. Out-of-range numbers clamp like the text does.
    double value = std::trunc(item->valuedouble);
    if (std::isnan(value)) return "0";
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

int64_t parseGold(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '\f' ||
                     text[i] == '\v'))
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
            if (value < (INT64_MIN + digit) / 10) return INT64_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (INT64_MAX - digit) / 10) return INT64_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string timetodate() {
    std::tm t = localTime(std::time(nullptr));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string timeToStr(double milliseconds) {
    double seconds = std::isfinite(milliseconds) ? std::floor(milliseconds / 1000.0) : 0.0;
    // Keep the value where time_t and the calendar can hold it.
    const double limit = 253402300799.0;  // 9999-12-31
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    std::tm t = localTime(static_cast<std::time_t>(seconds));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buffer;
}

std::string nowClock() {
    std::tm t = localTime(std::time(nullptr));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

lm::Sprite* getScaleSprite(float width, float height, const std::string& file) {
    return fitTo(lm::Sprite::create(file), width, height);
}

lm::Sprite* getScaleSpriteFromPath(float width, float height, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lm::Size size;
    if (!lm::ImageFile::sizeFromBytes(bytes, size)) return nullptr;
    return fitTo(lm::Sprite::create(path), width, height);
}

lm::Sprite* getScaleUserImage(float width, float height, int userId, int gender) {
    if (userId != 0) {
        if (lm::Sprite* own = getScaleSpriteFromPath(width, height, DravoConfig::getLocalUserImagePath(userId)))
            return own;
    }
    return getScaleSprite(width, height, gender == 1 ? "profile/default_female.png" : "profile/default_male.png");
}

lm::Sprite* getScaleFanImage(float width, float height, int userId, int kind) {
    if (lm::Sprite* own = getScaleSpriteFromPath(width, height, DravoConfig::getLocalUserImagePath(userId))) return own;
    const char* fallback = kind == 0   ? "share/default_head_0.png"
                           : kind == 1 ? "share/default_head_1.png"
                                       : "share/default_head.png";
    return getScaleSprite(width, height, fallback);
}

lm::Sprite* getScaleActImage(float width, float height, int activityId) {
    if (lm::Sprite* own = getScaleSpriteFromPath(width, height, DravoConfig::getLocalActImagePath(activityId)))
        return own;
    return getScaleSprite(width, height, "activity/default_image.jpg");
}

lm::Sprite* getScaleTaskImage(float width, float height, int n) {
    char name[48];
    std::snprintf(name, sizeof name, "task/icon_task_%d.png", n);
    if (lm::Sprite* icon = getScaleSprite(width, height, name)) return icon;
    return getScaleSprite(width, height, "share/default_image.jpg");
}

}  // namespace DecodeJson
