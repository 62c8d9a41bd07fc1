#include "protocol/TitleInfo.h"

#include <cstdint>
#include <utility>

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

namespace {

uint8_t component(const cJSON* array, int index, uint8_t fallback) {
    const cJSON* item = array ? cJSON_GetArrayItem(array, index) : nullptr;
    if (!cJSON_IsNumber(item)) return fallback;
    double value = item->valuedouble;
    if (!(value >= 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<uint8_t>(value);
}

}  // namespace

TitleInfo::TitleInfo() = default;

TitleInfo::TitleInfo(const cJSON* element) {
    m_titleID = DecodeJson::jsonGetInt(element, "id", -1);
    m_titleName = DecodeJson::jsonGetString(element, "name");
    const cJSON* color = DecodeJson::jsonGetArray(element, "color");
    m_titleColor = lm::Color3(component(color, 0, kDefaultColor.r), component(color, 1, kDefaultColor.g),
                              component(color, 2, kDefaultColor.b));
}

TitleInfo::~TitleInfo() = default;

int TitleInfo::getTitleID() const { return m_titleID; }
void TitleInfo::setTitleID(int value) { m_titleID = value; }
std::string TitleInfo::getTitleName() const { return m_titleName; }
void TitleInfo::setTitleName(std::string value) { m_titleName = std::move(value); }
lm::Color3 TitleInfo::getTitleColor() const { return m_titleColor; }
void TitleInfo::setTitleColor(lm::Color3 value) { m_titleColor = value; }
