/*
 * Builds messages in several shapes and releases what they hold: payload bytes are copied into a
 * private buffer, while a message object is taken over and released with the message.
 */
#include "net/CCProtocol.h"

#include <cstring>
#include <new>

CCProtocol::CCProtocol(unsigned kind, unsigned type, unsigned command, const char* data, unsigned length)
    : m_kind(kind), m_type(type), m_command(command) {
    copyData(data, length);
}

CCProtocol::CCProtocol(unsigned kind, const std::string& key, const char* data, unsigned length)
    : m_kind(kind), m_key(key) {
    copyData(data, length);
}

CCProtocol::CCProtocol(unsigned kind, const std::string& key, lm::Object* message, ClassType classType)
    : m_kind(kind), m_key(key), m_message(message), m_classType(message ? classType : kNoObject) {}

CCProtocol::CCProtocol(unsigned kind, const std::string& key, int number)
    : m_kind(kind), m_key(key), m_command(static_cast<unsigned>(number)) {}

CCProtocol::~CCProtocol() {
    delete[] m_data;
    if (m_message) m_message->release();
}

void CCProtocol::copyData(const char* data, unsigned length) {
    // Null data leaves no buffer and a length of 0, whatever length was passed; non-null data of
    // length 0 still yields an empty string.
    if (data == nullptr) return;
    m_data = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (m_data == nullptr) return;
    if (length) std::memcpy(m_data, data, length);
    m_data[length] = '\0';
    m_length = length;
}
