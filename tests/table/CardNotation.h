#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// Cards written as rank then suit: "As Kh 10d 2c", "Xx" for a face-down card,
// "#62" for a raw byte.
inline uint8_t cardOf(const std::string& t) {
    if (t == "Xx") return 0;
    if (!t.empty() && t[0] == '#') return static_cast<uint8_t>(std::stoi(t.substr(1)));
    const std::string r = t.substr(0, t.size() - 1);
    const char s = t.back();
    int rank = 0;
    if (r == "A")
        rank = 1;
    else if (r == "J")
        rank = 11;
    else if (r == "Q")
        rank = 12;
    else if (r == "K")
        rank = 13;
    else
        rank = std::stoi(r);
    const int suit = s == 'd' ? 0 : s == 'c' ? 1 : s == 'h' ? 2 : 3;
    return static_cast<uint8_t>(suit << 4 | rank);
}

inline std::vector<uint8_t> cardsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<uint8_t> out;
    for (std::string t; in >> t;) out.push_back(cardOf(t));
    return out;
}
