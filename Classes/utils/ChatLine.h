#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "lm/Object.h"

// One chat line of a game's room chat (the hall's and the table's): kind, sender, name
// (already cut), content and arrival time. Reference-counted: the stores and an open
// chat panel share the lines.
class ChatLine : public lm::Object {
public:
    ChatLine(int32_t type, int32_t userId, bool gender, std::string name, std::string content, std::string time)
        : m_type(type),
          m_userId(userId),
          m_gender(gender),
          m_name(std::move(name)),
          m_content(std::move(content)),
          m_time(std::move(time)) {}

    virtual int32_t getType() const { return m_type; }
    virtual void setType(int32_t v) { m_type = v; }
    virtual int32_t getUserId() const { return m_userId; }
    virtual void setUserId(int32_t v) { m_userId = v; }
    virtual bool getGender() const { return m_gender; }
    virtual void setGender(bool v) { m_gender = v; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual const std::string& getContent() const { return m_content; }
    virtual void setContent(const std::string& v) { m_content = v; }
    virtual const std::string& getTime() const { return m_time; }
    virtual void setTime(const std::string& v) { m_time = v; }

private:
    int32_t m_type;
    int32_t m_userId;
    bool m_gender;
    std::string m_name;
    std::string m_content;
    std::string m_time;
};
