#pragma once

#include <string>

#include "lm/Object.h"

// One incoming message as handed to the callbacks: a binary body of the login
// or game connection, a lobby JSON message, or a local notice. Made on any
// thread, handed out and destroyed on the main thread right after; callbacks
// copy what they keep. Not a scene node, so that the task thread may make it.
class CCProtocol : public lm::Object {
public:
    enum Kind : unsigned { kBinary = 0, kJson = 1 };
    // What the message object of a local notice is.
    enum ClassType { kNoObject = -1, kSpeakerMsg = 0, kSystemMsg = 1, kUserMsg = 2 };

    // A binary body: its type and command words and the data bytes.
    CCProtocol(unsigned kind, unsigned type, unsigned command, const char* data, unsigned length);
    // A JSON message (key = its "type") or a local notice with data.
    CCProtocol(unsigned kind, const std::string& key, const char* data, unsigned length);
    // A local notice carrying a message object (taken over).
    CCProtocol(unsigned kind, const std::string& key, lm::Object* message, ClassType classType);
    // A local notice carrying a number in the command word.
    CCProtocol(unsigned kind, const std::string& key, int number);
    ~CCProtocol() override;

    unsigned getKind() const { return m_kind; }
    const std::string& getKey() const { return m_key; }
    unsigned getType() const { return m_type; }
    unsigned getCommand() const { return m_command; }
    // Zero-terminated copy of the payload (length + 1 bytes), or null.
    const char* getData() const { return m_data; }
    unsigned getDataLength() const { return m_length; }
    lm::Object* getMessage() const { return m_message; }
    ClassType getClassType() const { return m_classType; }
    // The connection it came from (null: a local notice); the dispatcher's
    // bound is kept per connection.
    const void* getSource() const { return m_source; }
    void setSource(const void* source) { m_source = source; }

private:
    void copyData(const char* data, unsigned length);

    unsigned m_kind;
    std::string m_key;
    unsigned m_type = 0;
    unsigned m_command = 0;
    char* m_data = nullptr;
    lm::Object* m_message = nullptr;
    ClassType m_classType = kNoObject;
    unsigned m_length = 0;
    const void* m_source = nullptr;
};
