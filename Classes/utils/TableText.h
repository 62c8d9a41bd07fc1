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
    // The same for texts: "%s" takes the next text in order, "%%" shows one "%". A "%"
    // inside a filled text stays as it is: it is never read as a placeholder.
    static std::string fillTexts(const std::string& text, std::initializer_list<std::string> texts);
};
