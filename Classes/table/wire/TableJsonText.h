#pragma once

#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>
#include <string>

// A JSON object carried as text in a table reply: parsed from the bytes that
// arrived (up to the first zero byte), freed with the holder.
class TableJsonText {
public:
    TableJsonText(const uint8_t* data, size_t len);
    ~TableJsonText();
    TableJsonText(const TableJsonText&) = delete;
    TableJsonText& operator=(const TableJsonText&) = delete;

    // The object, or null when the text is no JSON object.
    const cJSON* object() const { return m_root; }
    // An integer member: numbers are truncated, numeric strings read, and
    // anything else (or a missing key) gives 0.
    static int32_t intOf(const cJSON* item);
    int32_t intAt(const char* key) const;

private:
    cJSON* m_root = nullptr;
};
