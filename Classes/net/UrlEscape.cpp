/*
 * Converts between epoch seconds and HTTP date text, in GMT both ways.
 */
#include "net/UrlEscape.h"

#include <ctime>

std::string UrlEscape::utcTimeToLocal(int64_t seconds) {
    const time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    if (!gmtime_r(&t, &parts)) return std::string();
    char text[64];
    // In the C locale, 0 seconds gives "Thu, 01 Jan 1970 00:00:00 GMT".
    const size_t n = std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return std::string(text, n);
}

int64_t UrlEscape::LocalTimeToutc(const std::string& text) {
    struct tm parts {};
    // Parsing stops after the seconds, so a trailing "GMT" is not checked.
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S", &parts);
    if (!end) return -1;
    return static_cast<int64_t>(timegm(&parts));
}
