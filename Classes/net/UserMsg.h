#pragma once

#include <string>

#include "lm/Object.h"

// A private message as stored and announced. A voice message keeps its clip's time
// stamp (the recorder names the clip after it) and the audio flag 1.
// An engine object so that a local notice can carry it.
class UserMsg : public lm::Object {
public:
    virtual int getMsgId() const { return m_msgId; }
    virtual void setMsgId(int value) { m_msgId = value; }
    virtual int getMsgReceiver() const { return m_msgReceiver; }
    virtual void setMsgReceiver(int value) { m_msgReceiver = value; }
    virtual int getMsgSender() const { return m_msgSender; }
    virtual void setMsgSender(int value) { m_msgSender = value; }
    virtual int getMsgIsReaded() const { return m_msgIsReaded; }
    virtual void setMsgIsReaded(int value) { m_msgIsReaded = value; }
    virtual const std::string& getMsgContent() const { return m_msgContent; }
    virtual void setMsgContent(const std::string& value) { m_msgContent = value; }
    virtual const std::string& getMsgTimeStamp() const { return m_msgTimeStamp; }
    virtual void setMsgTimeStamp(const std::string& value) { m_msgTimeStamp = value; }
    virtual int getMsgIsAudio() const { return m_msgIsAudio; }
    virtual void setMsgIsAudio(int value) { m_msgIsAudio = value; }
    virtual const std::string& getAudioTimeStamp() const { return m_audioTimeStamp; }
    virtual void setAudioTimeStamp(const std::string& value) { m_audioTimeStamp = value; }
    virtual int getMsgFaceId() const { return m_msgFaceId; }
    virtual void setMsgFaceId(int value) { m_msgFaceId = value; }

private:
    int m_msgId = 0;
    int m_msgReceiver = 0;
    int m_msgSender = 0;
    int m_msgIsReaded = 0;
    std::string m_msgContent;
    std::string m_msgTimeStamp;
    int m_msgIsAudio = 0;
    std::string m_audioTimeStamp;
    int m_msgFaceId = 0;
};
