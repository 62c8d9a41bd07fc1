#pragma once

#include <initializer_list>
#include <string>

// Numbers into a shown text's placeholders without printf: the text comes
// from the string resources and is never used as a format. "%d", "%i",
// "%u", "%ld" and "%lld" take the next number in order, "%%" shows one
// "%"; anything else stays as written, and placeholders past the last
// number are left as they are.
class TableText {
public:
    static std::string fillNumbers(const std::string& text, std::initializer_list<long long> numbers);
};
