#pragma once

#include <string>

struct cJSON;

// Reads the room settings JSON of a reply-1104 record.
class RoomJson {
public:
    explicit RoomJson(const std::string& text);
    ~RoomJson();
    RoomJson(const RoomJson&) = delete;
    RoomJson& operator=(const RoomJson&) = delete;

    bool ok() const { return m_root != nullptr; }
    // The integer under key; 0 when missing, not a number or out of int range.
    int getInt(const char* key) const;

private:
    cJSON* m_root;
};
