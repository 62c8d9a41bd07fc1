#pragma once

#include <cstdint>
#include <string>

// HTTP date texts ("Thu, 01 Jan 2026 10:00:00 GMT") and seconds since the epoch.
class UrlEscape {
public:
    // The HTTP date of a time.
    static std::string utcTimeToLocal(int64_t seconds);
    // The time of an HTTP date; -1 when the text is no such date.
    static int64_t LocalTimeToutc(const std::string& text);
};
