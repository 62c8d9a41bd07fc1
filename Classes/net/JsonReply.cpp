/*
 * Parses a protocol message's payload as JSON once, at construction, and owns the resulting tree
 * until destruction.
 */
#include "net/JsonReply.h"

#include <cjson/cJSON.h>

#include "net/CCProtocol.h"

JsonReply::JsonReply(const lm::Object* message) {
    const CCProtocol* protocol = dynamic_cast<const CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    m_root = cJSON_ParseWithLength(protocol->getData(), protocol->getDataLength());
    // cJSON lookups accept a null root and return null, so a failed parse simply leaves m_type
    // empty.
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(m_root, "type");
    if (cJSON_IsString(type) && type->valuestring) m_type = type->valuestring;
}

JsonReply::~JsonReply() { cJSON_Delete(m_root); }
