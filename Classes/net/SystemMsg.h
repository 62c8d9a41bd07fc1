#pragma once

#include <string>

#include "lm/Object.h"

// A system message as stored and announced.
// An engine object so that a local notice can carry it.
class SystemMsg : public lm::Object {
public:
    virtual int getMsgId() const { return m_msgId; }
    virtual void setMsgId(int value) { m_msgId = value; }
    virtual const std::string& getMsgTitle() const { return m_msgTitle; }
    virtual void setMsgTitle(const std::string& value) { m_msgTitle = value; }
    virtual const std::string& getMsgContent() const { return m_msgContent; }
    virtual void setMsgContent(const std::string& value) { m_msgContent = value; }
    virtual const std::string& getMsgTimeStamp() const { return m_msgTimeStamp; }
    virtual void setMsgTimeStamp(const std::string& value) { m_msgTimeStamp = value; }

private:
    int m_msgId = 0;
    std::string m_msgTitle;
    std::string m_msgContent;
    std::string m_msgTimeStamp;
};
