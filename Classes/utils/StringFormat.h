#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Amount texts: thousands separators and the short K / M / B forms.
class StringFormat {
public:
    // Decimal text of value with sep inserted every group digits from the right.
    // A group of 0 or less inserts nothing.
    static std::string intsert(long long value, int group, const std::string& sep);

    // Short amount: up to 999 the number; below a million "K", below a billion "M",
    // else "B"; the next two digits follow the point with one trailing zero dropped
    // and nothing when both are zero (1,050 -> "1.05K", 1,500 -> "1.5K", 1,000 -> "1K").
    static std::string llbformatString(long long value);

    // Gold as the user sees it: comma-grouped up to 1,000,000,000; above it the
    // billions and the millions of the rest, zero-padded to three digits ("1.050B"),
    // or the billions alone when those millions are 0 ("2B").
    static std::string getGoldDisplay(long long gold);

    // A figure the server sends as text: grouped by three with commas when it is a plain
    // integer (an optional minus and at most 18 digits), else unchanged ("12,000", "x").
    static std::string intsertText(const std::string& text);

    // The part of a win-rate text between the first full-width colon and the first full-width
    // opening parenthesis after it; the whole text when either is missing.
    static std::string winRatePart(const std::string& text);

    // The text up to its first zero, cut to at most maxBytes without splitting a UTF-8
    // character.
    static std::string cutUtf8(const std::string& text, size_t maxBytes);
};
