#pragma once

#include <string>

#include "lm/Geometry.h"

struct cJSON;

// A title shown beside a name: id, text and colour.
class TitleInfo {
public:
    static constexpr lm::Color3 kDefaultColor{121, 135, 140};

    TitleInfo();
    // Reads "id" (-1 when missing), "name" and "color" (three numbers 0-255; a
    // missing or bad component keeps the default colour's). Null gives the defaults.
    explicit TitleInfo(const cJSON* element);
    virtual ~TitleInfo();

    virtual int getTitleID() const;
    virtual void setTitleID(int value);
    virtual std::string getTitleName() const;
    virtual void setTitleName(std::string value);
    virtual lm::Color3 getTitleColor() const;
    virtual void setTitleColor(lm::Color3 value);

private:
    int m_titleID = -1;
    std::string m_titleName;
    lm::Color3 m_titleColor = kDefaultColor;
};
