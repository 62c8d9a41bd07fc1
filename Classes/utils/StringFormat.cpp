/*
 * Turns amounts into display strings and cuts parts out of texts. intsert and llbformatString work
 * on an unsigned magnitude and put the sign back in front; getGoldDisplay and intsertText leave
 * the comma grouping to intsert. intsertText and winRatePart return their input unchanged when it
 * lacks the expected form.
 */
#include "utils/StringFormat.h"

#include <cstdio>

namespace {

// Magnitude without overflow for the most negative value.
unsigned long long magnitude(long long v) {
    // Negation in unsigned arithmetic wraps, so the lowest long long gives 9223372036854775808,
    // where a signed negation would overflow.
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

}  // namespace

std::string StringFormat::intsert(long long value, int group, const std::string& sep) {
    std::string digits = std::to_string(magnitude(value));
    std::string out;
    if (group <= 0 || sep.empty()) {
        out = digits;
    } else {
        const size_t n = digits.size();
        const size_t g = static_cast<size_t>(group);
        for (size_t i = 0; i < n; ++i) {
            // n - i digits are still to come, which counts groups from the right: 1234567 by 3
            // gets a separator before index 1 (6 left) and index 4 (3 left). The i > 0 test stops
            // 123 from becoming ",123".
            if (i > 0 && (n - i) % g == 0) out += sep;
            out += digits[i];
        }
    }
    return value < 0 ? "-" + out : out;
}

std::string StringFormat::llbformatString(long long value) {
    const unsigned long long m = magnitude(value);
    const char* sign = value < 0 ? "-" : "";
    char buf[64];
    if (m < 1000ULL) {
        std::snprintf(buf, sizeof buf, "%s%llu", sign, m);
        return buf;
    }
    unsigned long long unit = 1000ULL;
    const char* suffix = "K";
    if (m >= 1000000000ULL) {
        unit = 1000000000ULL;
        suffix = "B";
    } else if (m >= 1000000ULL) {
        unit = 1000000ULL;
        suffix = "M";
    }
    // For 1,059,999 whole is 1 and frac is 59,999 / 10,000 = 5, shown as "1.05M". Truncation keeps
    // 999,999 at "999.99K" instead of rounding it up to 1000.
    const unsigned long long whole = m / unit;
    // The two digits after the point, truncated.
    const unsigned long long frac = (m % unit) / (unit / 100ULL);
    if (frac == 0) {
        std::snprintf(buf, sizeof buf, "%s%llu%s", sign, whole, suffix);
    } else if (frac % 10 == 0) {
        std::snprintf(buf, sizeof buf, "%s%llu.%llu%s", sign, whole, frac / 10, suffix);
    } else {
        std::snprintf(buf, sizeof buf, "%s%llu.%02llu%s", sign, whole, frac, suffix);
    }
    return buf;
}

std::string StringFormat::getGoldDisplay(long long gold) {
    // The bound is exclusive: exactly 1,000,000,000 is still comma-grouped, and so is every
    // negative amount.
    if (gold > 1000000000LL) {
        const long long billions = gold / 1000000000LL;
        const long long millions = (gold % 1000000000LL) / 1000000LL;
        char buf[64];
        if (millions == 0)
            std::snprintf(buf, sizeof buf, "%lldB", billions);
        else
            std::snprintf(buf, sizeof buf, "%lld.%03lldB", billions, millions);
        return buf;
    }
    return intsert(gold, 3, ",");
}

std::string StringFormat::intsertText(const std::string& text) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t digits = text.size() - start;
    // Eighteen digits fit a long long, so stoll below cannot go out of range. Leading zeros are
    // lost: "007" becomes "7".
    if (digits == 0 || digits > 18) return text;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return text;
    return intsert(std::stoll(text), 3, ",");
}

std::string StringFormat::winRatePart(const std::string& text) {
    static const std::string kColon = "\xEF\xBC\x9A";        // full-width colon
    static const std::string kParenthesis = "\xEF\xBC\x88";  // full-width opening parenthesis
    const size_t colon = text.find(kColon);
    const size_t open = text.find(kParenthesis);
    if (colon == std::string::npos || open == std::string::npos) return text;
    const size_t from = colon + kColon.size();
    // A parenthesis before the colon leaves no text between them: the whole text then.
    if (open < from) return text;
    return text.substr(from, open - from);
}

std::string StringFormat::cutUtf8(const std::string& text, size_t maxBytes) {
    std::string t = text.substr(0, text.find('\0'));
    if (t.size() <= maxBytes) return t;
    size_t n = maxBytes;
    // Back off over continuation bytes so a multi-byte character is not split.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0u) == 0x80u) --n;
    return t.substr(0, n);
}
