#pragma once

#include <string>

struct cJSON;

namespace lm {
class Object;
}

// The JSON body of a reply handed to a screen's callback, parsed from the message's payload
// within its length and freed with this object, and its "type". Empty (false) when the
// message is not a protocol message, carries no payload or does not parse.
class JsonReply {
public:
    explicit JsonReply(const lm::Object* message);
    ~JsonReply();
    JsonReply(const JsonReply&) = delete;
    JsonReply& operator=(const JsonReply&) = delete;

    explicit operator bool() const { return m_root != nullptr; }
    const cJSON* root() const { return m_root; }
    // The "type" member; empty when missing or not a string.
    const std::string& type() const { return m_type; }

private:
    cJSON* m_root = nullptr;
    std::string m_type;
};
