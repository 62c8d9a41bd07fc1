#pragma once

#include <string>

#include "lm/Object.h"

// A loudspeaker message as stored and announced: the sender's user id, class, status
// (0 when built from a push), content, time stamp, sender name, face id and country.
// An engine object so that a local notice can carry it.
class SpeakerMsg : public lm::Object {
public:
    virtual int getMsgId() const { return m_msgId; }
    virtual void setMsgId(int value) { m_msgId = value; }
    virtual int getMsgClass() const { return m_msgClass; }
    virtual void setMsgClass(int value) { m_msgClass = value; }
    virtual int getMsgStatus() const { return m_msgStatus; }
    virtual void setMsgStatus(int value) { m_msgStatus = value; }
    virtual const std::string& getMsgContent() const { return m_msgContent; }
    virtual void setMsgContent(const std::string& value) { m_msgContent = value; }
    virtual const std::string& getMsgTimeStamp() const { return m_msgTimeStamp; }
    virtual void setMsgTimeStamp(const std::string& value) { m_msgTimeStamp = value; }
    virtual const std::string& getSenderName() const { return m_senderName; }
    virtual void setSenderName(const std::string& value) { m_senderName = value; }
    virtual int getMsgFaceId() const { return m_msgFaceId; }
    virtual void setMsgFaceId(int value) { m_msgFaceId = value; }
    virtual const std::string& getMsgContry() const { return m_msgContry; }
    virtual void setMsgContry(const std::string& value) { m_msgContry = value; }

private:
    int m_msgId = 0;
    int m_msgClass = 0;
    int m_msgStatus = 0;
    std::string m_msgContent;
    std::string m_msgTimeStamp;
    std::string m_senderName;
    int m_msgFaceId = 0;
    std::string m_msgContry;
};
